/*
 * Shows the object only when the demo is won and writes the stored cookie count into its text; a
 * separate operation plays the cookie sound.
 */
#include "game/menus/main/text_cookies.hpp"

#include "engine/core/game_object.hpp"
#include "game/audio/post_sound.hpp"
#include "game/menus/counter_text.hpp"
#include "game/progress/store.hpp"

namespace Main {

void TextCookies::Start() {
  GetGameObject().SetActive(Misc::Store::IsDemoAlreadyBeenPlayed());
  SetCounterText(*this, Misc::Store::GetCookiesCount());  // also when just hidden
}

void TextCookies::MakeCookieSond() { PostSound(*this, "Play_Coockie"); }

}  // namespace Main
