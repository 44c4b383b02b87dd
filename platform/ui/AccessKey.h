// A key that presses a button.
#pragma once

class CButton;

// Alt with that capital letter presses the button while it is enabled, whatever its caption becomes.
void SetAccessKey(CButton& button, char letter);
