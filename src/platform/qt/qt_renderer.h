#pragma once
// The renderer behind pixel reads and text measuring, painted with Qt.
#include "platform/renderer.h"

namespace plat::qt {

class QtRenderer : public Renderer {
 public:
  void renderLayers(Container& c, Container::Layers& layers) override;
  Size textSize(const Font& font, const std::string& text, Twips wrapWidth) override;
  Twips textWidth(const Font& font, const std::string& text) override;
  Picture loadPicture(const std::string& path) override;
};

}  // namespace plat::qt
