#pragma once
// Notification codes that controls send to their parent as a command message (the command
// id is the control's id). Code 0 is also a plain menu or accelerator command, so a button
// click and a menu command with the same id reach the same handler. Controls and windows
// may send codes of their own (the mini calendar's -999, the calendar's 0xfc19).

constexpr int kCmdCommand = 0;
constexpr int BN_CLICKED = 0;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int BN_DOUBLECLICKED = 5;
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int NM_KILLFOCUS = -8;
constexpr int TCN_SELCHANGE = -551;
constexpr int TCN_SELCHANGING = -552;
