#pragma once
// Data exchanges the servings and quantity dialogs need beyond the framework's DDX_Text:
// the check of a button and the host's floating-point field. They follow the framework's
// rules (CDataExchange): a refused field shows the standard message, takes the focus and
// stops the exchange.
class CDataExchange;

// The check of a check box or radio button, 0 or 1. A missing button leaves the member.
void DDX_Check(CDataExchange* dx, unsigned id, int& value);
// A real number kept as a float: shown with the fewest digits that read back as the same
// float; when saving, what DDX_Text refuses for a double is refused, and so is a number
// beyond the range of a float.
void DDX_RZFloat(CDataExchange* dx, unsigned id, float& value);
