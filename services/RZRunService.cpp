/*
 * Wraps the factory's raw service pointers in handles, so that each service is given back when its
 * handle goes.
 */
#include "services/RZRunService.h"

#include "host/model/RZObjectFactory.h"
#include "host/ui/CWnd.h"

CWnd* RZServiceWindow(CWnd* window) {
  // A null window stays null, and a window without a parent is used as it is.
  return window && window->GetParent() ? window->GetTopLevelParent() : window;
}

RZServiceHandle RunService(CWnd* window, RZObject* subject, const std::string& verb) {
  return RZServiceHandle(RZObjectFactory::Instance().GetService(RZServiceWindow(window), subject, verb));
}

RZServiceHandle RunServiceForKind(CWnd* window, RTCTag kind, const std::string& verb) {
  return RZServiceHandle(RZObjectFactory::Instance().GetServiceForKind(RZServiceWindow(window), kind, verb));
}
