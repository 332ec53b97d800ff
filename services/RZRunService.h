#pragma once
// Asking the host for the service that serves a verb. The caller runs what comes back
// (Perform(0), or Invoke / InvokeWithTarget with its record) and drops the handle, which
// gives the service back. No service is no error: the host simply offers none.
#include <string>

#include "host/rtc/RTCTag.h"
#include "services/RZServiceHandle.h"

class CWnd;
class RZObject;

// The window a service is asked for: the frame the window sits in (its top-level
// ancestor), or the window itself when it has no parent.
CWnd* RZServiceWindow(CWnd* window);

// The service of `verb` on a document or a selection.
RZServiceHandle RunService(CWnd* window, RZObject* subject, const std::string& verb);
// The service of `verb` on a kind of object.
RZServiceHandle RunServiceForKind(CWnd* window, RTCTag kind, const std::string& verb);
