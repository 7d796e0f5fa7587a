#pragma once
// The bodies of the About, release-notes and advert commands.

// "VQAbout": the skinned About window in run mode 0, the plain About dialog in the others.
void VqAboutBody();
// "VQTarnAbout": the skinned About window in every run mode.
void VqTarnAboutBody();
void VqUpdataLogBody();
// The advert window at its page (1 to 4), one command a product.
template <int Page> void VqAdvertBody();
extern template void VqAdvertBody<1>();
extern template void VqAdvertBody<2>();
extern template void VqAdvertBody<3>();
extern template void VqAdvertBody<4>();
