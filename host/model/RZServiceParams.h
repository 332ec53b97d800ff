#pragma once
// The base of the parameter records handed to a service through Invoke.
class RZServiceParams {
 public:
  virtual ~RZServiceParams() = default;
};
