#pragma once
// The bodies of the commands that reach outside the module: the update check, the cloud and account
// commands and the report application.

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

// Ends the report application and its message dialog left from a previous run, then starts them anew.
void VqReportBody();
// Ends the report application and deletes its message dialog (at unload).
void ReleaseReportDialog();
