"""Writes the menu scenes and their templates into data/ from the layout below.

Run it after changing a menu: python3 tools/menu_scenes/write_menu_scenes.py
"""
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_pieces import *

# ---------------------------------------------------------------- templates
write("templates/NavigationControl.json", {"components": [{"type": "NavigationControl"}]})
write("templates/AmbienceAndMusicControl.json", {"components": [{"type": "AmbienceAndMusicControl"}]})
write("templates/RewardedAdsPlacement.json",
      {"components": [{"type": "RewardedAdsPlacement", "testMode": True}]})
write("templates/FadeOverlay.json", {
    "name": "TransitionControl",
    "components": [{"type": "Canvas", "sortOrder": 100}, {"type": "TransitionControl"}],
    "children": [obj("Fade", [rt((0, 0), (1, 1), (0.5, 0.5), (0, 0), (1600, 1600)),
                              image(None, BROWN),
                              {"type": "CanvasGroup", "alpha": 1, "interactable": False},
                              {"type": "Animator", "controller": "Fade", "updateMode": "unscaledTime"},
                              {"type": "FadeTransitionEvents"}])]})
write("templates/Confetti.json", {"components": [
    {"type": "ParticleSystem", "effect": "confetti", "destroyWhenDone": True, "sortingLayer": "Foreground"}]})

def fade():
    return {"template": "FadeOverlay"}

def canvas(name, children, extra=()):
    return obj(name, [{"type": "Canvas"}, *extra], children)

def dim(name, children, active=False, extra=()):
    return obj(name, [stretch(), image(None, "#5a3a2299"), *extra], children, active=active)

def window(name, size, children, pos=(0, 0), extra=()):
    return obj(name, [rt((0.5, 0.5), None, (0.5, 0.5), pos, size), image("panel.svg"), *extra], children)

def close_button(name, component, operation, target=None, pos=(-20, 20)):
    """A close control; its component sits on itself unless it calls another object."""
    extra = [] if target else [{"type": component}]
    return round_button(name, rt((1, 0), None, (0.5, 0.5), pos, (96, 96)), "icon_close.svg",
                        [call(target or name, component, operation)], extra)

# ---------------------------------------------------------------- LogosMenu
def screen(name, children):
    return obj(name, [stretch()], children)

logos = screen("Logos", [])
logos["components"].append({"type": "LogosController", "ShowingLogoTime": 1.5})
logos["children"] = [
    screen("PlayScreen", [
        obj("PlayTitle", [rt((0.5, 0.42), None, (0.5, 0.5), (0, 0), (810, 360)), image("logo_title.svg")]),
        label("PlayName", "Cone Rescue", rt((0.5, 0.42), None, (0.5, 0.5), (0, 120), (700, 90)), 64, BROWN),
        obj("ALogoBtnPlay", [rt((0.5, 0.86), None, (0.5, 0.5), (0, 0), (380, 120)), image("button_wide.svg"),
                             button([call("ALogoBtnPlay", "ALogoBtnPlay", "GoToMainMenu")],
                                    "button_wide_pressed.svg"),
                             {"type": "ALogoBtnPlay"}],
            [label("ALogoBtnPlayLabel", "¡Jugar!", stretch(), 52)])]),
    screen("TitleScreen", [
        obj("Title", [rt((0.5, 0.45), None, (0.5, 0.5), (0, 0), (900, 400)), image("logo_title.svg")]),
        label("TitleName", "Cone Rescue", rt((0.5, 0.45), None, (0.5, 0.5), (0, 133), (760, 100)), 72, BROWN),
        label("TitleTagline", "¡Rescata las bolas de helado!", rt((0.5, 0.9), None, (0.5, 0.5), (0, 0), (1000, 70)), 40)]),
    screen("StudioScreen", [
        obj("StudioLogo", [rt((0.5, 0.42), None, (0.5, 0.5), (0, 0), (480, 320)), image("logo_studio.svg")]),
        label("StudioName", "Orvane Studio", rt((0.5, 0.78), None, (0.5, 0.5), (0, 0), (800, 90)), 64)]),
]
write("scenes/LogosMenu.json", {"objects": [
    *singletons(), camera(), background(),
    canvas("LogosCanvas", [logos]),
    obj("LogosSceneInfo", [{"type": "LogosSceneInfo"}]),
    obj("ALogo", [{"type": "ALogo"}]),
    obj("OrvaneSound", [{"type": "OrvaneSound", "TimeBeforeMakeSound": 0.5}]),
    fade()]})

# ---------------------------------------------------------------- MainMenu
def counter(name, component, icon, pos):
    return obj(name, [rt((0, 0), None, (0, 0.5), pos, (220, 72)), text("x 0", 44, BROWN, "MiddleLeft"),
                      {"type": component}],
               [obj(name + "Icon", [rt((0, 0.5), None, (1, 0.5), (-10, 0), (72, 72)), image(icon)])])

def switch_row(row, caption, y, name, component, on, off, operation):
    return obj(row, [rt((0.5, 0.5), None, (0.5, 0.5), (0, y), (600, 100))], [
        label(row + "Label", caption, rt((0, 0.5), None, (0, 0.5), (40, 0), (300, 80)), 44, BROWN, "MiddleLeft"),
        obj(name, [rt((1, 0.5), None, (1, 0.5), (-40, 0), (180, 90)), image(on),
                   button([call(name, component, operation)]),
                   {"type": component, on_field(component): on, off_field(component): off}])])

def on_field(component): return "MusicOn" if component == "SwitchMusic" else "SFXOn"
def off_field(component): return "MusicOff" if component == "SwitchMusic" else "SFXOff"

config_panel = dim("ConfigPanel", [
    window("ConfigWindow", (800, 520), [
        label("ConfigTitle", "Configuración", rt((0.5, 0), None, (0.5, 0), (0, 40), (700, 80)), 56),
        switch_row("MusicRow", "Música", -40, "SwitchMusic", "SwitchMusic", "switch_on.svg", "switch_off.svg",
                   "ChangeMainMusicState"),
        switch_row("SFXRow", "Efectos", 70, "SwitchSFX", "SwitchSFX", "switch_on.svg", "switch_off.svg",
                   "ChangeSFXState"),
        obj("BtnOrvane", [rt((0.5, 1), None, (0.5, 1), (0, -30), (150, 100)), image("logo_studio.svg"),
                          button([call("BtnOrvane", "BtnOrvane", "ShowPanelAboutUs")]),
                          {"type": "BtnOrvane", "PanelAboutUs": {"ref": "MainCanvas/ConfigPanel/PanelAboutUs"}}]),
        close_button("BtnClose", "BtnClose", "Close")]),
    obj("PanelAboutUs", [rt((0.5, 0.5), None, (0.5, 0.5), (0, 0), (800, 520)), image("panel.svg")], [
        label("AboutTitle", "Orvane Studio", rt((0.5, 0), None, (0.5, 0), (0, 40), (640, 80)), 52),
        label("AboutText", "Cone Rescue está hecho con cariño por un pequeño estudio. ¡Gracias por jugar!",
              rt((0.5, 0.5), None, (0.5, 0.5), (0, -20), (600, 150)), 34),
        obj("BtnAboutUsFacebook", [rt((0.5, 1), None, (0.5, 1), (0, -40), (360, 110)), image("button_wide.svg"),
                                   button([call("BtnAboutUsFacebook", "BtnAboutUsFacebook", "OpenFacebookPage")],
                                          "button_wide_pressed.svg"),
                                   {"type": "BtnAboutUsFacebook"}],
            [label("BtnAboutUsFacebookLabel", "Visítanos", stretch(), 40)]),
        close_button("BtnAboutUsClose", "BtnAboutUsClose", "CloseAboutUs")], active=False)])

def deposit_line(level):
    column, row = divmod(level - 1, 5)
    return obj("DepositLevel%d" % level,
               [rt((0.5, 0), None, (0.5, 0.5), (-170 + 340 * column, 150 + 62 * row), (320, 56)),
                text("Nivel %d:  x 0" % level, 36, BROWN, "MiddleLeft"),
                {"type": "LevelBestCount", "Level": level}])

deposit_panel = dim("DepositPanel", [
    window("DepositWindow", (800, 520), [
        label("DepositTitle", "Depósito de helados", rt((0.5, 0), None, (0.5, 0), (0, 36), (700, 80)), 52),
        *[deposit_line(level) for level in range(1, 11)],
        close_button("BtnDepositoClose", "BtnClose", "Close")])])

main_buttons = [
    wide_button("BtnCooler", rt((0.5, 0.5), None, (0.5, 0.5), (0, -10), (440, 130)), "Vovevez Ezevo",
                [call("BtnCooler", "BtnCooler", "OpenVanillaWorld")], [{"type": "BtnCooler"}], size=46),
    wide_button("BtnEnergia", rt((0.5, 0.5), None, (0.5, 0.5), (0, 140), (440, 130)), "Minijuegos",
                [call("BtnEnergia", "BtnEnergia", "ShowMiniGamesMenu")], [{"type": "BtnEnergia"}], size=46),
    wide_button("BtnPlay", rt((0.5, 0.5), None, (0.5, 0.5), (0, 140), (440, 130)), "¡Jugar la demo!",
                [call("BtnPlay", "BtnPlay", "Play")], [{"type": "BtnPlay", "StartLevel": "Demo"}], size=46),
]
write("scenes/MainMenu.json", {"objects": [
    *singletons(), camera(), background(),
    obj("AMain", [{"type": "AMain"}]),  # before the radio: ambience and music come first
    obj("BtnDeposit", [{"type": "BtnDeposit"}]),
    obj("BtnGames", [{"type": "BtnGames"}]),
    obj("RadioWaves", [{"type": "ParticleSystem", "effect": "radio_waves", "playOnAwake": False,
                        "sortingLayer": "Foreground"}], position=(7.4, -3.9)),
    canvas("MainCanvas", [
        label("Title", "Cone Rescue", rt((0.5, 0), None, (0.5, 0), (0, 40), (900, 110)), 84, BROWN),
        counter("TextIceCreamCount", "TextIceCreamCount", "icon_ice_cream.svg", (110, 60)),
        counter("TextCookies", "TextCookies", "icon_cookie.svg", (110, 140)),
        *main_buttons,
        round_button("BtnConfig", rt((0, 1), None, (0.5, 0.5), (90, -90), (130, 130)), "icon_gear.svg",
                     [call("BtnConfig", "BtnConfig", "OpenConfig")],
                     [{"type": "BtnConfig", "ConfigModal": {"ref": "MainCanvas/ConfigPanel"}}]),
        round_button("BtnDeposito", rt((0, 1), None, (0.5, 0.5), (240, -90), (130, 130)), "icon_deposit.svg",
                     [call("BtnDeposito", "BtnDeposito", "OpenDepositModal")],
                     [{"type": "BtnDeposito", "DepositModal": {"ref": "MainCanvas/DepositPanel"}}]),
        round_button("BtnRadio", rt((1, 1), None, (0.5, 0.5), (-90, -90), (130, 130)), "icon_radio.svg",
                     [call("BtnRadio", "BtnRadio", "ChangeRadioState")],
                     [{"type": "BtnRadio", "RadioWaves": {"ref": "RadioWaves"}}]),
        config_panel, deposit_panel], [{"type": "UIMainMenu"}]),
    fade()]})

# ---------------------------------------------------------------- VainillaWorldMenu
def level_button(level):
    name = "BtnLevel%d" % level
    column, row = (level - 1) % 5, (level - 1) // 5
    return obj(name, [rt((0.5, 0.5), None, (0.5, 0.5), (-400 + 200 * column, 0), (150, 150)),
                      image("level_locked.svg"), button([call(name, "BtnLevel", "StartLevel")]),
                      {"type": "BtnLevel", "LevelLock": "level_locked.svg", "LevelUnlock": "level_unlocked.svg",
                       "LevelInternalCode": level, "LevelName": "Nivel%d" % level,
                       "WaitSecondsToChangeLevel": 1}],
               [label(name + "Number", str(level), rt((0.5, 0.5), None, (0.5, 0.5), (0, 4), (120, 80)), 52)])

write("scenes/VainillaWorldMenu.json", {"objects": [
    *singletons(), camera(), background(),
    canvas("WorldCanvas", [
        label("Title", "Vovevez Ezevo", rt((0.5, 0), None, (0.5, 0), (0, 40), (900, 110)), 76, BROWN),
        obj("Levels", [rt((0.5, 0.5), None, (0.5, 0.5), (0, 50), (1100, 440)), {"type": "VanillaWorldControl"}], [
            obj("RowTop", [rt((0.5, 0.25), None, (0.5, 0.5), (0, 0), (1100, 200))],
                [level_button(level) for level in range(1, 6)]),
            obj("RowBottom", [rt((0.5, 0.75), None, (0.5, 0.5), (0, 0), (1100, 200))],
                [level_button(level) for level in range(6, 11)]),
            obj("MarkerHolder", [stretch()], [
                obj("ConeSelector", [rt((0.5, 0.5), None, (0.5, 0.5), (0, 0), (72, 90)),
                                     image("cone_selector.svg"), {"type": "ConeSelector"}], tag="ConeSelector")])]),
        round_button("BtnBack", rt((0, 0), None, (0.5, 0.5), (90, 90), (120, 120)), "icon_back.svg",
                     [call("BtnBack", "BtnBack", "BackToIceCreamStore")], [{"type": "BtnBack"}])]),
    obj("CLevelSelection", [{"type": "CLevelSelection"}]),
    obj("VainillaWorldSceneInfo", [{"type": "VainillaWorldSceneInfo"}]),
    fade()]})

# ---------------------------------------------------------------- MiniGamesMenu
def minigame_button(code, scene, art, caption, x, video):
    name = "MinigameButton%d" % code
    return obj(name, [rt((0.5, 0.5), None, (0.5, 0.5), (x, 40), (300, 360)), image(art),
                      {"type": "CanvasGroup"}, button([call(name, "MinigameButton", "Touch")]),
                      {"type": "MinigameButton", "MinigameName": scene, "MinigameID": code},
                      {"type": "MinigameEnableState"},
                      {"type": "MinigameDisableState", "BuyPanel": {"ref": "MiniGamesCanvas/BuyPanel"},
                       "Video": video}],
               [label(name + "Name", caption, rt((0.5, 1), None, (0.5, 0), (0, 10), (340, 60)), 38)])

buy_panel = dim("BuyPanel", [
    window("BuyWindow", (780, 460), [
        label("TxtMinigameName", "", rt((0.5, 0), None, (0.5, 0), (0, 70), (720, 80)), 36),
        label("TxtMinigamePrice", "", rt((0.5, 0.5), None, (0.5, 0.5), (-30, -10), (560, 80)), 42, BROWN, "MiddleRight"),
        obj("PriceIcon", [rt((0.5, 0.5), None, (0, 0.5), (260, -10), (72, 72)), image("icon_cookie.svg")]),
        wide_button("BtnBuy", rt((0.5, 1), None, (0.5, 1), (0, -50), (360, 120)), "Comprar",
                    [call("BuyPanel", "BuyPanel", "Buy")]),
        close_button("BtnBuyClose", "BuyPanel", "Close", target="BuyPanel")])],
    extra=[{"type": "BuyPanel",
            "txtMinigameName": {"ref": "MiniGamesCanvas/BuyPanel/BuyWindow/TxtMinigameName"},
            "txtMinigamePrice": {"ref": "MiniGamesCanvas/BuyPanel/BuyWindow/TxtMinigamePrice"},
            "btnClose": {"ref": "MiniGamesCanvas/BuyPanel/BuyWindow/BtnBuyClose"},
            "btnBuy": {"ref": "MiniGamesCanvas/BuyPanel/BuyWindow/BtnBuy"},
            "Icon": {"ref": "MiniGamesCanvas/BuyPanel/BuyWindow/PriceIcon"},
            "CookieIcon": "icon_cookie.svg", "VideoIcon": "icon_video.svg", "BuyConfetti": "Confetti"}])

write("scenes/MiniGamesMenu.json", {"objects": [
    *singletons(), camera(), background(),
    obj("MiniGamesSceneInfo", [{"type": "MiniGamesSceneInfo"}]),
    canvas("MiniGamesCanvas", [
        label("Title", "Minijuegos", rt((0.5, 0), None, (0.5, 0), (0, 40), (900, 110)), 76, BROWN),
        minigame_button(1000, "MiniGame01", "minigame_zombies.svg", "¡Zombis, zombis!", -360, False),
        minigame_button(1001, "MiniGame02", "minigame_ice.svg", "Rompe hielos", 0, False),
        minigame_button(1002, "MiniGame03", "minigame_cookies.svg", "Come galletas", 360, True),
        round_button("BackToMainMenu", rt((0, 0), None, (0.5, 0.5), (90, 90), (120, 120)), "icon_back.svg",
                     [call("BackToMainMenu", "BackToMainMenu", "GoBackToMainMenu")], [{"type": "BackToMainMenu"}]),
        buy_panel]),
    fade()]})
print("written")
