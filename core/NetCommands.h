#pragma once
// The bodies of the commands that reach outside the module: the update check and the cloud and account
// commands.

void VqTipBody();

void VqCloudLoginBody();
void VqCloudLoginV2Body();
void VqCloudUploadBody();
void VqCloudOpenProjectBody();
void VqCloudUseModelBody();
void VqCloudGetProjectListBody();
void VqCloudUploadFileBody();
void VqCloudMainUIBody();
void RzktUserLoginBody();
void RzktLoginOutBody();
