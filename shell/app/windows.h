#pragma once
// Registers every window that is opened by name, area by area.
void RegisterAllWindows();
