#pragma once
// The arrow buttons of the day pickers and of the Meals window: picture buttons whose four
// pictures (up, down, focused, disabled) follow each other in the resources from the first.
class CDialog;

// Puts a picture button in the place of the dialog's control `id` (same rectangle, id,
// style and text, which it keeps as its name); false when the dialog has no such control.
bool RZReplaceWithStepButton(CDialog& dialog, unsigned id, unsigned firstPicture);
