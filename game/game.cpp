/*
 * Gives the engine what it needs to run this game: component types under the names its data uses,
 * state behaviour types under the names its animation controllers use, and a description with the
 * first scene and a setup callback. Component registration and the description are separate entry
 * points, and neither calls the other. State behaviours are registered from the callback, because
 * they go into the animation system of one particular world. The same callback binds the progress
 * store to that world's preferences.
 */
#include "game/game.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/core/world.hpp"
#include "game/audio/music.hpp"
#include "game/cone/attack.hpp"
#include "game/cone/cone.hpp"
#include "game/cone/cone_data.hpp"
#include "game/cone/cone_ice_cream_detector.hpp"
#include "game/cone/cone_saving_behaviour.hpp"
#include "game/cone/control_tea_spoon_movements.hpp"
#include "game/cone/movement.hpp"
#include "game/cone/saving_area.hpp"
#include "game/cone/tea_spoon.hpp"
#include "game/cone/tea_spoon_basic.hpp"
#include "game/cone/tea_spoon_pick_up.hpp"
#include "game/cone/weapon.hpp"
#include "game/destructibles/ice.hpp"
#include "game/destructibles/jar.hpp"
#include "game/flow/ambience_and_music_control.hpp"
#include "game/flow/fade_transition_events.hpp"
#include "game/flow/fades.hpp"
#include "game/flow/logos/a_logo.hpp"
#include "game/flow/logos/a_logo_btn_play.hpp"
#include "game/flow/logos/logos_controller.hpp"
#include "game/flow/logos/logos_scene_info.hpp"
#include "game/flow/logos/orvane_sound.hpp"
#include "game/flow/navigation_control.hpp"
#include "game/flow/scene_names.hpp"
#include "game/flow/start_up.hpp"
#include "game/flow/transition_control.hpp"
#include "game/flow/transitions.hpp"
#include "game/flow/z_fade_idle.hpp"
#include "game/flow/z_fade_in.hpp"
#include "game/ice_cream/ice_cream_ball.hpp"
#include "game/ice_cream/ice_cream_ball_data.hpp"
#include "game/ice_cream/ice_cream_container.hpp"
#include "game/input/btn_a.hpp"
#include "game/input/btn_b.hpp"
#include "game/input/btn_right.hpp"
#include "game/input/controller_source_switch.hpp"
#include "game/input/input_joystick_controller.hpp"
#include "game/input/input_keyboard_controller.hpp"
#include "game/input/input_touch_controller.hpp"
#include "game/input/input_touch_values.hpp"
#include "game/input/keyboard_controls.hpp"
#include "game/input/on_screen_buttons_visibility.hpp"
#include "game/input/touch_controls.hpp"
#include "game/menus/configuration/btn_about_us_close.hpp"
#include "game/menus/configuration/btn_about_us_facebook.hpp"
#include "game/menus/configuration/btn_close.hpp"
#include "game/menus/configuration/btn_orvane.hpp"
#include "game/menus/configuration/switch_music.hpp"
#include "game/menus/configuration/switch_sfx.hpp"
#include "game/menus/level_selection/back_to_main_menu.hpp"
#include "game/menus/level_selection/btn_back.hpp"
#include "game/menus/level_selection/btn_level.hpp"
#include "game/menus/level_selection/c_level_selection.hpp"
#include "game/menus/level_selection/cone_selector.hpp"
#include "game/menus/level_selection/vainilla_world_scene_info.hpp"
#include "game/menus/level_selection/vanilla_world_control.hpp"
#include "game/menus/main/a_main.hpp"
#include "game/menus/main/btn_config.hpp"
#include "game/menus/main/btn_cooler.hpp"
#include "game/menus/main/btn_deposit.hpp"
#include "game/menus/main/btn_deposito.hpp"
#include "game/menus/main/btn_energia.hpp"
#include "game/menus/main/btn_games.hpp"
#include "game/menus/main/btn_mini_games.hpp"
#include "game/menus/main/btn_play.hpp"
#include "game/menus/main/btn_radio.hpp"
#include "game/menus/main/btn_settings.hpp"
#include "game/menus/main/level_best_count.hpp"
#include "game/menus/main/text_cookies.hpp"
#include "game/menus/main/text_ice_cream_count.hpp"
#include "game/menus/main/ui_main_menu.hpp"
#include "game/minigames/buy_panel.hpp"
#include "game/minigames/mini_games_scene_info.hpp"
#include "game/minigames/minigame_button.hpp"
#include "game/minigames/minigame_disable_state.hpp"
#include "game/minigames/minigame_enable_state.hpp"
#include "game/minigames/pinata.hpp"
#include "game/minigames/play_minigame.hpp"
#include "game/minigames/rewarded_ads_placement.hpp"
#include "game/progress/store.hpp"
#include "game/scenery/following.hpp"
#include "game/scenery/reset.hpp"
#include "game/zombies/zombie_jumper.hpp"

namespace game {

// Each key is the type's name without its namespace, so Logo::StartUp is entered as "StartUp".
// Types from different namespaces therefore share one set of names, and a new type needs a key
// that no line here uses yet. The compiler can't check a key against the type or the data, so
// renaming a class means changing its key and the data along with it, or keeping the old key on
// purpose.
void RegisterComponents(engine::ComponentRegistry& registry) {
  // Start-up and the fade.
  registry.Add<Logo::StartUp>("StartUp");
  // Some object has to carry this component before SetState can record a screen; without an
  // instance the call only logs an error.
  registry.Add<Singletons::NavigationControl>("NavigationControl");
  registry.Add<Singletons::AmbienceAndMusicControl>("AmbienceAndMusicControl");
  // In OnEnable this component searches its children for the FadeTransitionEvents registered next,
  // so an object set up for the fade names both types.
  registry.Add<Singletons::TransitionControl>("TransitionControl");
  registry.Add<Singletons::TransitionControlResources::FadeTransitionEvents>(
      "FadeTransitionEvents");
  registry.Add<Fades>("Fades");
  registry.Add<Transitions>("Transitions");
  // The logo scene.
  registry.Add<LogosController>("LogosController");
  registry.Add<Menus::LogosMenu::LogosSceneInfo>("LogosSceneInfo");
  registry.Add<Logo::ALogo>("ALogo");
  registry.Add<Logo::ALogoBtnPlay>("ALogoBtnPlay");
  registry.Add<OrvaneSound>("OrvaneSound");
  // The main menu.
  registry.Add<Main::AMain>("AMain");
  registry.Add<Main::BtnPlay>("BtnPlay");
  registry.Add<Main::BtnCooler>("BtnCooler");
  registry.Add<Main::BtnEnergia>("BtnEnergia");
  registry.Add<Main::BtnRadio>("BtnRadio");
  registry.Add<Main::BtnConfig>("BtnConfig");
  registry.Add<Main::BtnDeposito>("BtnDeposito");
  registry.Add<Main::BtnMiniGames>("BtnMiniGames");
  registry.Add<Main::TextCookies>("TextCookies");
  registry.Add<Main::TextIceCreamCount>("TextIceCreamCount");
  registry.Add<Main::LevelBestCount>("LevelBestCount");
  registry.Add<UIMainMenu>("UIMainMenu");
  registry.Add<BtnSettings>("BtnSettings");
  registry.Add<BtnGames>("BtnGames");
  // BtnDeposit and Main::BtnDeposito are two types whose keys differ by one letter. Data that
  // names the wrong one asks for a different component.
  registry.Add<BtnDeposit>("BtnDeposit");
  // Configuration and About.
  registry.Add<Configuration::SwitchMusic>("SwitchMusic");
  registry.Add<Configuration::SwitchSFX>("SwitchSFX");
  registry.Add<Configuration::BtnClose>("BtnClose");
  registry.Add<Configuration::BtnOrvane>("BtnOrvane");
  registry.Add<Configuration::AboutUs::BtnAboutUsClose>("BtnAboutUsClose");
  registry.Add<Configuration::AboutUs::BtnAboutUsFacebook>("BtnAboutUsFacebook");
  // The level selection.
  registry.Add<LevelSelection::BtnLevel>("BtnLevel");
  registry.Add<LevelSelection::BtnBack>("BtnBack");
  registry.Add<LevelSelection::ConeSelector>("ConeSelector");
  registry.Add<LevelSelection::VanillaWorldControl>("VanillaWorldControl");
  registry.Add<CLevelSelection>("CLevelSelection");
  // This key is spelled "Vainilla" while VanillaWorldControl above is not. Each follows its own
  // class, so making them alike here would break data that uses the present spelling.
  registry.Add<VainillaWorldSceneInfo>("VainillaWorldSceneInfo");
  registry.Add<BackToMainMenu>("BackToMainMenu");
  // The minigame menu.
  registry.Add<MinigameButton>("MinigameButton");
  registry.Add<MinigameEnableState>("MinigameEnableState");
  registry.Add<MinigameDisableState>("MinigameDisableState");
  registry.Add<BuyPanel>("BuyPanel");
  // Note the capital G, which the Minigame keys above don't have.
  registry.Add<MiniGamesSceneInfo>("MiniGamesSceneInfo");
  registry.Add<MenuMiniGame::PlayMinigame>("PlayMinigame");
  registry.Add<RewardedAdsPlacement>("RewardedAdsPlacement");
  // Sound.
  registry.Add<Music>("Music");
  // Play input: the control-state table, its three sources and the on-screen buttons.
  registry.Add<InputTouchValues>("InputTouchValues");
  // The three sources share the base InputController, which has no key of its own: its constructor
  // is protected, and it exists so that they can be gathered as one list.
  registry.Add<InputTouchController>("InputTouchController");
  registry.Add<InputKeyboardController>("InputKeyboardController");
  registry.Add<InputJoystickController>("InputJoystickController");
  registry.Add<TouchControls>("TouchControls");
  // An empty marker class needs a key as much as any other, since data attaches it by name.
  registry.Add<BtnA>("BtnA");
  registry.Add<BtnB>("BtnB");
  registry.Add<BtnRight>("BtnRight");
  registry.Add<KeyboardControls>("KeyboardControls");
  registry.Add<OnScreenButtonsVisibility>("OnScreenButtonsVisibility");
  // Works on the InputController components of its own object, so it belongs on the same object as
  // the sources it switches.
  registry.Add<ControllerSourceSwitch>("ControllerSourceSwitch");
  // The cone and its spoon.
  registry.Add<Cone>("Cone");
  registry.Add<ConeData>("ConeData");
  registry.Add<ConeIceCreamDetector>("ConeIceCreamDetector");
  registry.Add<SavingArea>("SavingArea");
  registry.Add<Movement>("Movement");
  registry.Add<Attack>("Attack");
  registry.Add<TeaSpoonBasic>("TeaSpoonBasic");
  registry.Add<TeaSpoonPickUp>("TeaSpoonPickUp");
  registry.Add<TeaSpoon>("TeaSpoon");
  registry.Add<Weapon>("Weapon");
  // What the spoon hits and picks up.
  registry.Add<IceCreamBall>("IceCreamBall");
  // IceCreamBall looks for this among its children in Start. Without it the ball ignores PickUp,
  // Save and Die, and State() reports IdleSad.
  registry.Add<IceCreamBallData>("IceCreamBallData");
  // IceCreamBall::PickUp fetches this component from the container object it is given, so the key
  // belongs on that object and not on a child.
  registry.Add<IceCreamContainer>("IceCreamContainer");
  registry.Add<ZombieJumper>("ZombieJumper");
  // The key holds a non-ASCII letter, so the encoding of this source and of the data must agree
  // for the two strings to match.
  registry.Add<Piñata>("Piñata");
  registry.Add<Ice>("Ice");
  registry.Add<Jar>("Jar");
  // The playground's camera and reset.
  registry.Add<Following>("Following");
  registry.Add<Reset>("Reset");
}

// Keys here follow the same pattern as the component keys, but they go into a separate registry,
// which is reached through a world's animation system.
void RegisterStateBehaviours(engine::StateBehaviourRegistry& registry) {
  // Leaving the state this is attached to raises the static OnFinishFadeIn, so listeners subscribe
  // to the class and need no instance of it.
  registry.Add<ZFadeIn>("ZFadeIn");
  registry.Add<ZFadeIdle>("ZFadeIdle");
  registry.Add<ConeSavingBehaviour>("ConeSavingBehaviour");
  registry.Add<ControlTeaSpoonMovements>("ControlTeaSpoonMovements");
}

// Only builds the description; the work inside the callback waits until the engine passes it a
// world.
engine::GameDescription Description() {
  // The values are matched to GameDescription's members by position, so their order must follow
  // that struct. The callback captures nothing and can therefore outlive this call.
  return {Misc::Constants::SceneNames::LOGOS_MENU_SCENE_NAME,
          "OrvaneStudio",
          "ConeRescue",
          {"rewardedVideo"},
          [](engine::World& world) {
            // StartUp::Awake calls the store, so the binding has its place here, ahead of the
            // scene's components. The store is handed an address inside this world and not an
            // object of its own.
            Misc::Store::Use(&world.GetPreferences());
            // A world without an animation system skips the registration silently and still has
            // its store bound.
            if (auto* animation = world.FindSystem<engine::AnimationSystem>()) {
              RegisterStateBehaviours(animation->Behaviours());
            }
          }};
}

}  // namespace game
