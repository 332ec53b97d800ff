/*
 * Resolves a name to its id by registering it; repeating this gives the same id.
 */
#include "clipboard/RZClipboardFormat.h"

#include "clipboard/AFXGlobalClipboard.h"

unsigned RZClipboardFormat::GetId() const { return AFXGlobalClipboard::Get().RegisterFormat(name_.c_str()); }
