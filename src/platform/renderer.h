#pragma once
// What the runtime needs from whoever can draw text and decode pictures: the
// host supplies it, and tests that read pixels install the host's one.
#include <string>

#include "platform/container.h"
#include "platform/font.h"
#include "platform/image.h"

namespace plat {

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Paints the content of a container into its two layers (see Container).
  virtual void renderLayers(Container& c, Container::Layers& layers) = 0;
  // The size a text takes in a font, wrapped at wrapWidth when that is > 0.
  virtual Size textSize(const Font& font, const std::string& text, Twips wrapWidth) = 0;
  // Width of a plain text in a font, in twips.
  virtual Twips textWidth(const Font& font, const std::string& text) = 0;
  // Decodes a picture file at a native path (Runtime::nativePath); null when
  // it cannot be read.
  virtual Picture loadPicture(const std::string& path) = 0;
};

}  // namespace plat
