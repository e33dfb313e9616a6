#pragma once
// What the series' project persistence reads of the main window's project
// frame: its save mode, the storage packing mode (MP_PackImageForStorage
// bits) of the exposure images in project data files. The project writer
// sets it to 8 before it saves and stores it under the project key
// "SaveMode"; the project reader sets it from that key before the series
// loads (a project without the key was packed with mode 3).
int ProjectSaveMode();
void SetProjectSaveMode(int mode);
