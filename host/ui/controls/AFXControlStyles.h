#pragma once
// The low style bits of the framework's control classes, as dialog templates give them.

// Buttons: the kind in the low four bits.
constexpr unsigned BS_PUSHBUTTON = 0x0000;
constexpr unsigned BS_DEFPUSHBUTTON = 0x0001;
constexpr unsigned BS_CHECKBOX = 0x0002;
constexpr unsigned BS_AUTOCHECKBOX = 0x0003;
constexpr unsigned BS_RADIOBUTTON = 0x0004;
constexpr unsigned BS_GROUPBOX = 0x0007;
constexpr unsigned BS_AUTORADIOBUTTON = 0x0009;
constexpr unsigned BS_TYPEMASK = 0x000F;

// Static texts and frames.
constexpr unsigned SS_LEFT = 0x0000;
constexpr unsigned SS_CENTER = 0x0001;
constexpr unsigned SS_RIGHT = 0x0002;
constexpr unsigned SS_BLACKFRAME = 0x0007;
constexpr unsigned SS_GRAYFRAME = 0x0008;
constexpr unsigned SS_ETCHEDFRAME = 0x0012;
constexpr unsigned SS_TYPEMASK = 0x001F;
constexpr unsigned SS_NOPREFIX = 0x0080;
constexpr unsigned SS_CENTERIMAGE = 0x0200;  // text centred vertically

// Edit fields.
constexpr unsigned ES_MULTILINE = 0x0004;
constexpr unsigned ES_AUTOHSCROLL = 0x0080;
constexpr unsigned ES_READONLY = 0x0800;
constexpr unsigned ES_WANTRETURN = 0x1000;
constexpr unsigned ES_NUMBER = 0x2000;

// Combo boxes.
constexpr unsigned CBS_SIMPLE = 0x0001;
constexpr unsigned CBS_DROPDOWN = 0x0002;
constexpr unsigned CBS_DROPDOWNLIST = 0x0003;

// List boxes.
constexpr unsigned LBS_NOTIFY = 0x0001;
constexpr unsigned LBS_SORT = 0x0002;
constexpr unsigned LBS_WANTKEYBOARDINPUT = 0x0400;

// The answer of list and combo operations that fail.
constexpr int LB_ERR = -1;
constexpr int CB_ERR = -1;
