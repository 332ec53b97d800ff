#pragma once

class AFXChanged;
class AFXSubject;

// Something that follows one or more subjects and is told of their changes.
class AFXObserver {
 public:
  virtual ~AFXObserver() = default;
  virtual void Update(AFXChanged& /*notice*/) {}
  // Whether this observer holds the subject open for editing.
  virtual int IsEditing(AFXSubject* /*subject*/) { return 0; }
};
