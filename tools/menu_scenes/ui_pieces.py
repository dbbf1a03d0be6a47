"""Pieces of UI layout for the menu scenes: rectangles, labels, buttons, the camera."""
import json, os
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
BROWN = "#5a3a22"
VANILLA = "#fff4e0"
WAFFLE = "#d9a05b"
STRAWBERRY = "#f7a1b5"
MINT = "#a8e6cf"
SKY = "#8fd3ff"

def rt(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    amax = amax if amax is not None else amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}

def stretch(margin=0):
    return rt((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-2 * margin, -2 * margin))

def obj(name, components=(), children=(), active=None, tag=None, position=None):
    o = {"name": name}
    if tag: o["tag"] = tag
    if active is not None: o["active"] = active
    if position is not None: o["position"] = list(position)
    if components: o["components"] = list(components)
    if children: o["children"] = list(children)
    return o

def image(art=None, color=None):
    c = {"type": "Image"}
    if art: c["art"] = art
    if color: c["color"] = color
    return c

def text(value, size=40, color=BROWN, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}

def call(obj_name, component, operation, argument=None):
    c = {"object": obj_name, "component": component, "operation": operation}
    if argument is not None: c["argument"] = argument
    return c

def button(calls, pressed=None, disabled=None, interactable=None):
    b = {"type": "Button", "onClick": list(calls)}
    if pressed: b["pressedArt"] = pressed
    if disabled: b["disabledArt"] = disabled
    if interactable is not None: b["interactable"] = interactable
    return b

def label(name, value, rect, size=40, color=BROWN, align="MiddleCenter"):
    return obj(name, [rect, text(value, size, color, align)])

def wide_button(name, rect, caption, calls, extra=(), children=(), size=44):
    return obj(name, [rect, image("button_wide.svg"),
                      button(calls, "button_wide_pressed.svg", "button_wide_disabled.svg"), *extra],
               [label(name + "Label", caption, stretch(), size), *children])

def round_button(name, rect, icon, calls, extra=()):
    return obj(name, [rect, image("button_round.svg"), button(calls, "button_round_pressed.svg"), *extra],
               [obj(name + "Icon", [rt((0.5, 0.5), None, (0.5, 0.5), (0, -4), (84, 84)), image(icon)])])

def camera():
    return obj("MainCamera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": SKY}],
               tag="MainCamera", position=(0, 0, -10))

def background():
    return obj("Background", [{"type": "SpriteRenderer", "sprite": "menu_background.svg",
                                "size": [17.78, 10], "sortingLayer": "Background"}])

def singletons():
    return [{"template": "NavigationControl"}, {"template": "AmbienceAndMusicControl"},
            {"template": "RewardedAdsPlacement"},
            obj("StartUp", [{"type": "StartUp", "DeleteAllSavedData": False}])]

def write(relative, document):
    path = os.path.join(DATA, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(document, indent=2, ensure_ascii=False) + "\n")
