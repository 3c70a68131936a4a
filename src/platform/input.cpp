#include "platform/input.h"

#include "platform/form.h"

namespace plat {

InputEvent inputFor(Form& f, int generation, InputEvent::Type type) {
  InputEvent in;
  in.type = type;
  in.form = &f;
  in.generation = generation;
  return in;
}

InputEvent inputFor(Form& f, InputEvent::Type type) { return inputFor(f, f.generation(), type); }

}  // namespace plat
