// What a program that shows our windows does at its start.
#pragma once

// Before the QApplication is made: what the embedded browser needs set that early.
void PrepareApplication();

// After it: the style, palette, Chinese font and Chinese captions of the standard dialogs.
void ApplyApplicationLook();
