#pragma once
// Who acts inside the modal loops: the robot in tests, the front end in the presented
// program. A modal tells the driver when it opens and closes, and asks it for input each
// time the event queue runs dry while the modal is still open.
class AFXModal;

class AFXModalDriver {
 public:
  virtual ~AFXModalDriver() = default;

  virtual void ModalOpened(AFXModal& modal) = 0;
  // Gives input to the open `modal` (posts messages or acts on it). False when there is
  // none to give; the modal then ends as dismissed.
  virtual bool ProvideInput(AFXModal& modal) = 0;
  virtual void ModalClosed(AFXModal& modal) = 0;

  static AFXModalDriver* Get();
  // Returns the driver installed before. Null uninstalls.
  static AFXModalDriver* Set(AFXModalDriver* driver);
};
