/*
 * Exposes the label's fields and its SetText operation by name, and draws the label unless it is
 * empty or its font size is not positive.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/text_alignment_field.hpp"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
  type.Field("text", &Text::Value)
      .Field("fontSize", &Text::FontSize)
      .Field("color", &Text::Color)
      .Field("alignment", &Text::Alignment)
      .Operation("SetText", &Text::SetText);
}

void Text::Draw(Renderer& renderer, const Rect& area, float scale, float alpha) const {
  if (Value.empty() || FontSize <= 0) return;
  engine::Color shown = Color;
  // Fades a copy, so the authored colour survives from one draw to the next.
  shown.a *= alpha;
  renderer.DrawText(Value, area, FontSize * scale, shown, Alignment);
}

}  // namespace engine
