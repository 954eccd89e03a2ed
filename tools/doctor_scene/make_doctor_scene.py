#!/usr/bin/env python3
"""Writes the doctor scene (assets/scenes/AquariumDoctor.json), its tools'
animations (assets/anims/Doctor*.json but the patients') and the patient
scripts (tests/scripts/doctor-N.script) from one description, so that spot
positions, tool settings and the scripts that play them stay in step.

    python3 tools/doctor_scene/make_doctor_scene.py

A picture of assets/art/doctor that is not there yet is stood in for by a
picture of another folder or a plain colour, so the scene always loads.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, 'assets/art/doctor')


def spr(name, fallback=None):
    if os.path.exists(os.path.join(ART, name + '.svg')):
        return 'doctor/' + name
    return fallback


def img(name, fallback=None, color=None, ray=False, alpha=None):
    c = {"type": "Image", "raycastTarget": ray}
    s = spr(name, fallback) if name else fallback
    if s:
        c["sprite"] = s
    # The colour stands in for a missing picture; a picture keeps its own.
    col = None if s else color
    if not s and col is None:
        col = [1, 0, 1, 0.5]
    if alpha is not None:
        col = (col or [1, 1, 1, 1])[:3] + [alpha]
    if col is not None:
        c["color"] = col
    return c


def N(name, pos=None, size=None, comps=None, kids=None, active=None, scale=None, rot=None,
      stretch=False, **rect):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if scale is not None:
        n["scale"] = scale
    if rot is not None:
        n["rotation"] = rot
    r = dict(rect)
    if stretch:
        r["stretch"] = True
    if pos is not None:
        r["pos"] = list(pos)
    if size is not None:
        r["size"] = list(size)
    if r or pos is not None or size is not None:
        n["rect"] = r
    else:
        n["rect"] = {"size": [10, 10]}
    if comps:
        n["components"] = comps
    if kids:
        n["children"] = kids
    return n


def trig():
    return {"type": "TriggerArea", "useRect": True}


def particles(**kw):
    p = {"type": "ParticleEffect", "playOnAwake": False}
    p.update(kw)
    return p


def sparkle():
    return particles(burst=24, rate=0, lifetime=0.9, speed=3.2, spread=180, size=0.16,
                     startColor=[1, 0.95, 0.55, 1], endColor=[1, 1, 1, 0])


def anim(ctrl):
    return {"type": "Animator", "controller": ctrl}


def call(target, comp, method, arg=None):
    b = {"target": target, "component": comp, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


MM = "/Canvas"
CLICK = call(MM, "MenuManager", "ButtonClickSound")


def button(calls):
    return {"type": "Button", "onClick": [CLICK] + calls}


# ---------------------------------------------------------------- layout
PAT = (-250, 40)          # patient and injuries holders, canvas units
SLOTS = [(-700, -390), (-250, -390), (200, -390)]
OUTER = [(780, 150), (780, -170)]
C = "Canvas"
INJ = "Canvas/Injuries"
TOOLS = "Canvas/InnerItems"

PATIENTS = [
    # kind, fish art, carousel size, patient size, offset in the holder
    ("Clownfish", "fish/fish01_clownfish", (560, 358), (900, 560), (0, 0)),
    ("Pufferfish", "fish/fish07_pufferfish", (480, 436), (760, 640), (0, 0)),
    ("Goldfish", "fish/fish04_goldfish", (560, 392), (900, 600), (0, 0)),
    ("Angelfish", "fish/fish05_angelfish", (440, 480), (760, 760), (0, 0)),
    ("Seahorse", "fish/fish13_seahorse", (300, 500), (520, 860), (0, -10)),
]

# Spot positions relative to the patient's centre (y up); replaced by the
# art's own numbers when they come.
SPOTS = {
    "scrape": [(-104, 74), (-104, -103), (95, 57), (95, -95)],
    "hook": [(48, 174), (-121, 189), (129, -148), (-65, -215)],
    "throat": (-360, -140),
    "mouth": (-362, -92),
    "forehead": (-300, 105),
    "bandage": (-40, 60),
    "fincrack": (58, 194),
    "bruise": [(-51, -122)],
    "wound": [(-20, 30), (-10, -75), (-15, -180)],
    "heart": (0, 150),
}
WOUND_ANGLES = [0, 12, -12]
PAT_OFF = {p[0]: p[4] for p in PATIENTS}
# The tall ones are drawn smaller, so they keep clear of the buttons above.
PAT_SCALE = {"Angelfish": 0.8, "Seahorse": 0.72}


TEMPLATES = {}


def templated(template, node, **over):
    """An embedding of `node`, which is written once as assets/templates/<template>.json."""
    assert TEMPLATES.setdefault(template, node) == node, template
    return {"template": template, **over}


def sp(kind, pos):
    off, k = PAT_OFF[kind], PAT_SCALE.get(kind, 1)
    return (pos[0] * k + off[0], pos[1] * k + off[1])


def indicator(name):
    return templated("DoctorIndicator", N("Indicator", size=(180, 180), active=False, comps=[
        img("indicator", None, color=[1, 0.93, 0.45, 0.8]), anim("DoctorIndicator")]), name=name)


def spot(name, size, kids, comps=None):
    """A target spot: its trigger area, particles and animation holder."""
    base = [trig()] + (comps or [])
    children = list(kids)
    children.append(templated("DoctorSparkle", N("ParticleHolder", size=(10, 10), comps=[sparkle()])))
    return N(name, size=size, comps=base, kids=children)


def holder(kids, ctrl, size=(10, 10)):
    comps = [anim(ctrl), {"type": "AnimEvents"}] if ctrl else []
    return N("AnimationHolder", size=size, comps=comps or None, kids=kids)


# ---------------------------------------------------------------- injuries
def group(name, sites, kind=None):
    # Positions inside are the art's, on a patient drawn at its own scale.
    if kind:
        return N(name, pos=PAT_OFF[kind], size=(10, 10), scale=PAT_SCALE.get(kind, 1), kids=sites)
    return N(name, size=(10, 10), kids=sites)


def site(template, name, p, node, rot=None):
    """A spot that repeats on the patient: one template, placed (and turned) here."""
    over = {"name": name, "rect": {"pos": list(p)}}
    if rot is not None:
        over["rotation"] = rot
    return templated(template, node, **over)


def scrape_site(k, p):
    return site("DoctorScrape", "Scrape%d" % k, p, N("Scrape", size=(170, 130), kids=[
        spot("Scrape", (170, 130), [
            N("Clean", size=(150, 110), comps=[img("scrape_clean", "tank/stain02")]),
            N("Dirt", size=(150, 110), comps=[img("scrape", "tank/stain01")]),
        ]),
        indicator("SpongeMark")]))


def plaster_site(k, p):
    return site("DoctorPlaster", "Plaster%d" % k, p, N("Plaster", size=(170, 130), kids=[
        spot("PlasterSpot", (170, 120), [
            holder([N("Plaster", size=(160, 90), comps=[img(None, color=[1, 1, 1, 0])])], "DoctorPlasterSpot"),
        ], comps=[{"type": "TargetItem",
                   "imageHolderForAnimatedSprite": "PlasterSpot/AnimationHolder/Plaster"}]),
        indicator("PlasterMark")]))


def hook_site(k, p):
    return site("DoctorHook", "Hook%d" % k, p, N("Hook", size=(150, 170), kids=[
        spot("Hook", (150, 170), [
            N("Hole", pos=(0, -55), size=(40, 40), comps=[img("hook_hole", "tank/drop")]),
            holder([N("HookPicture", size=(110, 150), comps=[img("hook", "tank/arrow_down")])],
                   ctrl=None),
        ]),
        indicator("HookMark")]))


def powder_site(k, p):
    return site("DoctorPowder", "Powder%d" % k, p, N("Powder", size=(170, 170), kids=[
        spot("PowderSpot", (170, 170), [
            holder([N("Cloud", size=(260, 200), comps=[img("powder_cloud", "tank/foam", alpha=0)])],
                   "DoctorPowderSpot"),
        ]),
        indicator("PowderMark")]))


def wound_site(k, p):
    return site("DoctorWound", "Wound%d" % k, p, N("Wound", size=(210, 110), kids=[
        spot("Wound", (210, 110), [
            N("Pictures", size=(200, 90), kids=[
                N("Open", size=(200, 90), comps=[img("wound_open", "tank/stain01")]),
                N("Sewn", size=(200, 90), comps=[img("wound_closed", "tank/stain03")
                                                 | {"enabled": False}]),
            ]),
        ]),
        indicator("NeedleMark")]), rot=WOUND_ANGLES[k])


def dressing_site(k, p):
    return site("DoctorDressing", "Dressing%d" % k, p, N("Dressing", size=(210, 120), kids=[
        spot("KitSpot", (210, 120), []), indicator("KitMark")]), rot=WOUND_ANGLES[k])


def injuries():
    sc, hk, wd = SPOTS["scrape"], SPOTS["hook"], SPOTS["wound"]
    out = [
        # Patient 1: scrapes on the front and back of the flank, and where plasters go.
        group("ScrapesFront", [scrape_site(0, sc[0]), scrape_site(1, sc[1])]),
        group("ScrapesBack", [scrape_site(2, sc[2]), scrape_site(3, sc[3])]),
        group("Plasters", [plaster_site(k, p) for k, p in enumerate(sc)]),
        # Patient 2: hooks among the upper and lower spines; the powder goes on their holes.
        group("HooksTop", [hook_site(0, hk[0]), hook_site(1, hk[1])]),
        group("HooksBottom", [hook_site(2, hk[2]), hook_site(3, hk[3])]),
        group("Powders", [powder_site(k, p) for k, p in enumerate(hk)]),
    ]
    # Patient 3: the sore throat and the hot forehead.
    out.append(N("Throat", pos=sp("Goldfish", SPOTS["throat"]), size=(200, 160), kids=[
        spot("ThroatSpot", (200, 160), [
            N("Sore", size=(160, 120), comps=[img("throat_sore", "tank/stain03")])]),
        N("SprayPlace", pos=(SPOTS["mouth"][0] - SPOTS["throat"][0], SPOTS["mouth"][1] - SPOTS["throat"][1]),
          size=(10, 10), kids=[spot("SpraySpot", (200, 160), [])]),
        indicator("ThroatMark"), indicator("SprayMark"),
    ]))
    out.append(N("Forehead", pos=sp("Goldfish", SPOTS["forehead"]), size=(220, 140), kids=[
        spot("Fever", (220, 140), [
            holder([N("Flush", size=(220, 120), comps=[img("fever", "tank/stain04")])],
                   ctrl=None)]),
        indicator("FeverMark"),
    ]))
    # Patient 4: the old bandage, the cracked fin, the bruises.
    out.append(N("Bandage", pos=sp("Angelfish", SPOTS["bandage"]), size=(220, 140),
                 scale=PAT_SCALE["Angelfish"], kids=[
        spot("BandageSpot", (220, 140), [
            holder([N("OldBandage", size=(220, 140), comps=[img("bandage_old", "tank/foam")])],
                   ctrl=None)]),
        indicator("BandageMark"),
    ]))
    out.append(N("Fin", pos=sp("Angelfish", SPOTS["fincrack"]), size=(180, 160),
                 scale=PAT_SCALE["Angelfish"], kids=[
        spot("FinCrack", (180, 160), [
            N("Mended", size=(180, 160), comps=[img("fin_mended", "tank/bubble")]),
            holder([N("Crack", size=(180, 160), comps=[img("fin_crack", "tank/sand_fall")])], "DoctorFinCrack"),
        ]),
        indicator("FinMark"),
    ]))
    out.append(N("Bruises", pos=PAT_OFF["Angelfish"], size=(10, 10), scale=PAT_SCALE["Angelfish"], kids=[
        site("DoctorBruise", "Bruise%d" % k, p, N("Bruise", size=(160, 130), kids=[
            spot("Bruise", (160, 130), [
                N("Blue", size=(150, 120), comps=[img("bruise", "tank/stain02")])]),
            indicator("DryerMark")]))
        for k, p in enumerate(SPOTS["bruise"])]))
    # Patient 5: wounds to sew and dress, and the weak heart.
    out.append(group("Wounds", [wound_site(k, p) for k, p in enumerate(wd)], "Seahorse"))
    out.append(group("Dressings", [dressing_site(k, p) for k, p in enumerate(wd)], "Seahorse"))
    out.append(N("Heart", pos=sp("Seahorse", SPOTS["heart"]), size=(180, 160),
                 scale=PAT_SCALE["Seahorse"], kids=[
        spot("HeartSpot", (180, 160), [
            N("Strong", size=(170, 150), comps=[img("heart_strong", "tank/bubble"),
                                                anim("Float")]),
            holder([N("Weak", size=(170, 150), comps=[img("heart_weak", "tank/drop")])],
                   ctrl=None),
        ]),
        indicator("HeartMark"),
    ]))
    # Fix the sewn picture's component (the dict merge above adds a key to Image)
    return out


def inj(path):
    return "%s/%s" % (INJ, path)


def marks(sites, mark):
    return [inj("%s/%s" % (s, mark)) for s in sites]


SCRAPES = ["ScrapesFront/Scrape0", "ScrapesFront/Scrape1", "ScrapesBack/Scrape2",
           "ScrapesBack/Scrape3"]
PLASTERS = ["Plasters/Plaster%d" % k for k in range(4)]
POWDERS = ["Powders/Powder%d" % k for k in range(4)]
DRESSINGS = ["Dressings/Dressing%d" % k for k in range(3)]
HOOKS = ["HooksTop/Hook0", "HooksTop/Hook1", "HooksBottom/Hook2", "HooksBottom/Hook3"]
BRUISES = ["Bruises/Bruise0"]
WOUNDS = ["Wounds/Wound%d" % k for k in range(3)]

# ---------------------------------------------------------------- tools


def tool_template():
    """What every tool on the shelf has: drag, touch, contacts, fading, events."""
    return {"name": "DoctorTool", "components": [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 6},
        {"type": "ItemDragScript", "draggingSpeed": 30, "returnToStartPosition": True,
         "topLimitTransform": "/Canvas/TopLimit"},
        {"type": "TouchReceiver"},
        trig(),
        {"type": "UIGroup"},
        {"type": "AnimEvents"},
    ]}


def tool_node(name, slot, size, look, comps, extra_kids=None, art_size=None, ctrl="DoctorTools"):
    """A draggable tool on the shelf; its look is child 0, its particles a child."""
    kids = [N("Look", size=art_size or size, comps=[img(*look)])] if look else []
    kids += extra_kids or []
    own = ([anim(ctrl)] if ctrl else []) + comps
    return {"template": "DoctorTool", **N(name, pos=SLOTS[slot], size=size, comps=own, kids=kids)}


def hold(name, **f):
    # Every tool lifts a little in the hand.
    h = {"type": "HoldItemOverItem", "anim": "%s/%s" % (TOOLS, name),
         "finishedUsingItemMarkHolder": "Canvas/DoneMarks/%sDone" % name,
         "playAnimationWhenGrabbed": True, "grabbedAnimationName": name + "Grab"}
    h.update(f)
    return h


def tool_particles(color):
    return N("ParticleHolder", size=(10, 10), comps=[particles(
        loop=True, rate=40, burst=4, lifetime=0.6, speed=1.6, spread=60, size=0.12,
        startColor=color, endColor=[1, 1, 1, 0])])


def tools():
    t = []
    # 1 clownfish
    t.append(tool_node("Sponge", 0, (220, 170), ("sponge", "tank/sponge"), [hold(
        "Sponge", allTargetItems=[inj(s + "/Scrape") for s in SCRAPES],
        targetItemsCountMin=3, targetItemsCountMax=5, progressTime=1.0, itemsProgressSpeed=1,
        thisItemMakesCharacterSad=True,
        rub=True, fadeout=True, allFadeoutImages=[inj(s + "/Scrape/Dirt") for s in SCRAPES],
        allIndicatorImagesObjectHolders=marks(SCRAPES, "SpongeMark"),
        itemAnimatedWhenOverItem=True, animationName="SpongeOver",
        soundNeedsToPlayWhenOnTarget=True, soundName="Sponge",
        playFinishedItemUsingParticle=True,
        itemDependsOnThisItem=True, itemThatDependsOnThisItem=TOOLS + "/Cream")]))
    t.append(tool_node("Cream", 1, (150, 240), ("cream_tube", None, [0.9, 0.95, 1, 1]), [hold(
        "Cream", allTargetItems=[inj(s + "/Scrape") for s in SCRAPES],
        targetItemsCountMin=3, targetItemsCountMax=5, progressTime=1.2, itemsProgressSpeed=1,
        scale=True, allFadeoutImages=[inj(s + "/Scrape/Clean") for s in SCRAPES],
        allIndicatorImagesObjectHolders=marks(SCRAPES, "SpongeMark"),
        itemAnimatedWhenOverItem=True, animationName="CreamOver",
        playFinishedItemUsingParticle=True,
        itemNeedsToBeDoneBeforeThisOne=True, itemThatNeedToBeDone=TOOLS + "/Sponge")]))
    t.append(tool_node("PlasterBox", 2, (240, 180), ("plaster_box", None, [1, 0.8, 0.6, 1]), [
        hold("PlasterBox", allTargetItems=[inj(s + "/PlasterSpot") for s in PLASTERS],
             targetItemsCountMin=1, targetItemsCountMax=1, justDragToAppropriatePlace=True,
             allIndicatorImagesObjectHolders=marks(PLASTERS, "PlasterMark"),
             opensPopup=True, itemPopup="Canvas/Panels/PlasterPopUp",
             needSpriteSetAndAnimationPlay=True, playFinishedItemUsingParticle=True)]))
    # 2 pufferfish
    t.append(tool_node("HookRemover", 0, (160, 250), ("hook_remover", None, [0.8, 0.85, 0.9, 1]), [
        hold("HookRemover", allTargetItems=[inj(s + "/Hook") for s in HOOKS],
             targetItemsCountMin=2, targetItemsCountMax=4, progressTime=0.8,
             itemsProgressSpeed=1,
             allIndicatorImagesObjectHolders=marks(HOOKS, "HookMark"),
             itemAnimatedWhenOverItem=True, animationName="HookRemoverOver",
             soundNeedsToPlayWhenOnTarget=True, soundName="PoppingHook",
             thisItemMakesCharacterSad=True,
             playFinishedItemUsingParticle=True, hideTargetGraphics=True,
             itemDependsOnThisItem=True, itemThatDependsOnThisItem=TOOLS + "/Laser")]))
    t.append(tool_node("Laser", 1, (130, 270), ("laser", None, [0.7, 0.8, 1, 1]), [
        hold("Laser", allTargetItems=[inj(s + "/Hook") for s in HOOKS],
             targetItemsCountMin=2, targetItemsCountMax=4, progressTime=1.2,
             itemsProgressSpeed=1, fadeout=True,
             allFadeoutImages=[inj(s + "/Hook/Hole") for s in HOOKS],
             allIndicatorImagesObjectHolders=marks(HOOKS, "HookMark"),
             itemParticlePlayWhenOverItem=True, itemParticlePlayWhenGrabed=True,
             thisItemMakesCharacterSad=True,
             itemAnimatedWhenOverItem=True, animationName="LaserOver",
             soundNeedsToPlayWhenOnTarget=True, soundName="Laser",
             itemNeedsToBeDoneBeforeThisOne=True, itemThatNeedToBeDone=TOOLS + "/HookRemover")],
        extra_kids=[N("Beam", pos=(0, 210), size=(60, 200), active=False,
                      comps=[img("laser_beam", None, [1, 0.4, 0.4, 0.7])]),
                    tool_particles([1, 0.45, 0.45, 1])]))
    t.append(tool_node("Powder", 2, (150, 230), ("powder_bottle", None, [1, 1, 0.9, 1]), [
        hold("Powder", allTargetItems=[inj(s + "/PowderSpot") for s in POWDERS],
             targetItemsCountMin=1, targetItemsCountMax=3, justDragToAppropriatePlace=True,
             allIndicatorImagesObjectHolders=marks(POWDERS, "PowderMark"),
             needsWaitTime=True, waitTime=2, graphicsDissappearWhenTargetReached=True,
             needSpriteSetAndAnimationPlay=True)]))
    # 3 goldfish
    t.append(tool_node("Thermometer", 0, (110, 280), ("thermometer", None, [1, 1, 1, 1]), [
        hold("Thermometer", allTargetItems=[inj("Forehead/Fever")],
             targetItemsCountMin=1, targetItemsCountMax=1, justDragToAppropriatePlace=True,
             allIndicatorImagesObjectHolders=[inj("Forehead/FeverMark")],
             needsWaitTime=True, waitTime=2, animateWhenJustDragIsTrue=True,
             needsToShowClockAnimation=True, hideTargetGraphics=True,
             playFinishedItemUsingParticle=True)],
        extra_kids=[
            N("Reading", pos=(110, 90), size=(160, 90), active=False,
              comps=[img("thermometer_reading", "ui/coin_counter_pill")],
              kids=[N("Text", size=(140, 70), comps=[{"type": "Label", "text": "35.7",
                                                      "fontSize": 40, "color": "#C0392B",
                                                      "bold": True}])]),
            N("Clock", pos=(0, 230), size=(160, 160), active=False,
              comps=[img("clock", None, [1, 1, 1, 1])],
              kids=[N("Hand", size=(20, 70), pivot=[0.5, 0.1],
                      comps=[img("clock_hand", None, [0.2, 0.2, 0.3, 1])])]),
        ], ctrl="DoctorThermometer"))
    # Merged into the events component every tool has.
    t[-1]["components"].append({"type": "AnimEvents",
                                "thermometerText": TOOLS + "/Thermometer/Reading/Text"})
    t.append(tool_node("Spray", 1, (160, 260), ("spray_bottle", None, [0.6, 0.9, 1, 1]), [
        hold("Spray", allTargetItems=[inj("Throat/SprayPlace/SpraySpot")],
             targetItemsCountMin=1, targetItemsCountMax=1, progressTime=1.5,
             itemsProgressSpeed=1,
             allIndicatorImagesObjectHolders=[inj("Throat/SprayMark")],
             thisItemMakesCharacterSad=True,
             showAdditionalItem=True, additionalObjectHolder=TOOLS + "/Spray/SprayCloud",
             soundNeedsToPlayWhenOnTarget=True, soundName="Spray",
             playFinishedItemUsingParticle=True)],
        extra_kids=[N("SprayCloud", pos=(-150, 120), size=(260, 200), kids=[
            N("Cloud", size=(260, 200), comps=[img("spray_cloud", "tank/foam", alpha=0),
                                               anim("DoctorSprayCloud")])])]))
    t.append(tool_node("ThroatLight", 2, (150, 250), None, [
        hold("ThroatLight", anim=TOOLS + "/ThroatLight/Real",
             allTargetItems=[inj("Throat/ThroatSpot")],
             targetItemsCountMin=1, targetItemsCountMax=1, progressTime=1.5,
             itemsProgressSpeed=1, fadeout=True, allFadeoutImages=[inj("Throat/ThroatSpot/Sore")],
             allIndicatorImagesObjectHolders=[inj("Throat/ThroatMark")],
             itemAnimatedWhenOverItem=True, animationName="ThroatLightOver",
             playFinishedItemUsingParticle=True),
        {"type": "ClickItem", "actualItemGraphics": TOOLS + "/ThroatLight/Real",
         "miniGameNotPlayedGraphics": TOOLS + "/ThroatLight/Locked",
         "miniGamePanel": "Canvas/Panels/ThroatPanel"}],
        extra_kids=[
            N("Real", size=(120, 240), comps=[anim("DoctorTools"), {"type": "AnimEvents"}], kids=[
                N("Look", size=(120, 240), comps=[img("throat_light", None, [1, 0.95, 0.6, 1])])]),
            N("Locked", size=(190, 190), comps=[
                img("throat_light_locked", "menu/coming_soon", ray=True),
                button([call(MM, "MenuManager", "ShowPopUpMenu", "/Canvas/Panels/ThroatPanel"),
                        call("/LevelManager", "LevelManager", "PlayCharacterState",
                             "CharacterSayAah")]),
                anim("ButtonFeedback"), {"type": "PressFeedback"}]),
        ], ctrl=None))
    # 4 angelfish
    t.append(tool_node("Scissors", 0, (220, 220), ("scissors", None, [0.9, 0.6, 0.6, 1]), [
        hold("Scissors", allTargetItems=[inj("Bandage/BandageSpot")],
             targetItemsCountMin=1, targetItemsCountMax=1, progressTime=1.0,
             itemsProgressSpeed=1,
             allIndicatorImagesObjectHolders=[inj("Bandage/BandageMark")],
             thisItemMakesCharacterSad=True,
             itemAnimatedWhenOverItem=True, animationName="ScissorsOver",
             soundNeedsToPlayWhenOnTarget=True, soundName="Scissors",
             hideTargetGraphics=True, playFinishedItemUsingParticle=True)]))
    hammer = tool_node("Hammer", 1, (160, 260), None, [{
        "type": "TapingItem", "anim": TOOLS + "/Hammer",
        "allTargetItems": [inj("Fin/FinCrack")], "targetItemsCountMin": 1,
        "targetItemsCountMax": 1, "allIndicatorImagesObjectHolders": [inj("Fin/FinMark")],
        "tapsNeeded": 3, "itemNeedsToBeDoneBeforeThisOne": True,
        "itemThatNeedToBeDone": TOOLS + "/Scissors", "itemAnimatedWhenOverItem": True,
        "animationName": "HammerTap", "playFinishedItemUsingParticle": True,
        "ObjectAnimateWhenTargetReached": True,
        "finishedUsingItemMarkHolder": "Canvas/DoneMarks/HammerDone", "hideTargetGraphics": True,
        "setItemScaleWhenTargetReached": True, "itemReachedScale": [1.25, 1.25, 1],
        "itemSound": "Hammering", "tappingAnimationHolder": TOOLS + "/Hammer/TapHint"}],
        extra_kids=[
            N("Look", size=(140, 240), comps=[img("hammer", None, [1, 0.5, 0.5, 1])]),
            N("TapHint", pos=(90, 120), size=(120, 120), active=False,
              comps=[img("sparkle", "tank/bubble"), anim("DoctorIndicator")]),
        ])
    t.append(hammer)
    t.append(tool_node("Dryer", 2, (250, 210), None, [
        hold("Dryer", allTargetItems=[inj(b + "/Bruise") for b in BRUISES],
             targetItemsCountMin=1, targetItemsCountMax=1, progressTime=1.2,
             itemsProgressSpeed=1, rub=True, fadeout=True,
             allFadeoutImages=[inj(b + "/Bruise/Blue") for b in BRUISES],
             allIndicatorImagesObjectHolders=marks(BRUISES, "DryerMark"),
             swapItemGraphics=True, activeItemGraphicsHolder=TOOLS + "/Dryer/Look/On",
             inactiveItemGraphicsHoler=TOOLS + "/Dryer/Look/Off",
             soundNeedsToPlayWhenOnTarget=True, soundName="Dryer",
             playFinishedItemUsingParticle=True)],
        extra_kids=[N("Look", size=(240, 200), kids=[
            N("Off", size=(240, 200), comps=[img("dryer", None, [0.9, 0.7, 1, 1])]),
            N("On", size=(240, 200), comps=[img("dryer_on", None, [1, 0.7, 0.9, 1])]),
        ])]))
    # 5 seahorse
    t.append(tool_node("Needle", 0, (150, 250), ("needle", None, [0.7, 0.8, 1, 1]), [
        hold("Needle", allTargetItems=[inj(w + "/Wound") for w in WOUNDS],
             targetItemsCountMin=2, targetItemsCountMax=2, justDragToAppropriatePlace=True,
             allIndicatorImagesObjectHolders=marks(WOUNDS, "NeedleMark"),
             opensPanel=True, itemPanel="Canvas/Panels/SewingPanel", justOpensPopup=True,
             thisItemMakesCharacterSad=True,
             thisItemOpensMiniGame=True, playFinishedItemUsingParticle=True)]))
    t.append(tool_node("MedicineKit", 1, (250, 210), ("medicine_kit", None, [1, 1, 1, 1]), [
        hold("MedicineKit", allTargetItems=[inj(w + "/KitSpot") for w in DRESSINGS],
             targetItemsCountMin=1, targetItemsCountMax=1, justDragToAppropriatePlace=True,
             allIndicatorImagesObjectHolders=marks(DRESSINGS, "KitMark"),
             opensPanel=True, itemPanel="Canvas/Panels/KitPanel", justOpensPopup=True,
             playFinishedItemUsingParticle=True)]))
    t.append(tool_node("Defibrillator", 2, (270, 210), ("defibrillator", None, [1, 0.9, 0.5, 1]), [
        hold("Defibrillator", allTargetItems=[inj("Heart/HeartSpot")],
             targetItemsCountMin=1, targetItemsCountMax=1, justDragToAppropriatePlace=True,
             allIndicatorImagesObjectHolders=[inj("Heart/HeartMark")],
             opensPopup=True, itemPopup="Canvas/Panels/ShockPopUp",
             goesToAppropriatePositionAndAnimate=True, itemAnimatedWhenOverItem=True,
             animationName="DefibrillatorShock", hideTargetGraphics=True,
             playFinishedItemUsingParticle=True)],
        extra_kids=[N("Zap", pos=(0, 40), size=(240, 240), active=False,
                      comps=[img("zap", "tank/bubble")])],
        ctrl="DoctorDefibrillator"))
    return t


TOOL_ORDER = ["Sponge", "Cream", "PlasterBox", "HookRemover", "Laser", "Powder",
              "Thermometer", "Spray", "ThroatLight", "Scissors", "Hammer", "Dryer",
              "Needle", "MedicineKit", "Defibrillator"]


def done_mark_template():
    return N("DoneMark", size=(110, 110), comps=[anim("DoctorDoneMark")],
             kids=[N("Badge", size=(110, 110), comps=[img("done_mark", "ui/button_ok")])])


def done_marks():
    kids = []
    for i, name in enumerate(TOOL_ORDER):
        s = SLOTS[i % 3]
        kids.append({"template": "DoctorDoneMark", "name": name + "Done",
                     "rect": {"pos": [s[0] + 110, s[1] + 100]}})
    return N("DoneMarks", stretch=True, comps=[
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 7}], kids=kids)


# ---------------------------------------------------------------- patients
def patients():
    kids = []
    for kind, fish, _, size, off in PATIENTS:
        kids.append({"template": "Patient" + kind, "rect": {"pos": list(off)},
                     "scale": PAT_SCALE.get(kind, 1)})
    return N("Patients", pos=PAT, size=(10, 10), kids=kids)


# ---------------------------------------------------------------- carousel
def card_size(kind, fish_size):
    """A menu card fits the cell at its own shape; the fish stand-in keeps its size."""
    if not spr("patient_%s_card" % kind.lower()):
        return fish_size
    w, h = next(p[3] for p in PATIENTS if p[0] == kind)
    k = min(560 / w, 470 / h)
    return (round(w * k), round(h * k))


def carousel():
    chars = []
    for i, (kind, fish, csize, _, _) in enumerate(PATIENTS):
        chars.append(N(kind, size=(600, 520), comps=[
            {"type": "Image", "color": [1, 1, 1, 0]},
            button([call("/LevelManager", "LevelManager", "PatientSetUp", i + 1),
                    call(MM, "MenuManager", "DisableObject", "/Canvas/CharacterSelect")]),
        ], kids=[N("Picture", size=card_size(kind, csize),
                   comps=[img("patient_%s_card" % kind.lower(), fish), anim("Float")])]))
    arrow = lambda name, pos, sprite, method: N(name, pos=pos, size=(190, 190), comps=[
        img(None, sprite, ray=True),
        {"type": "Button", "onClick": [
            CLICK, call("/Canvas/CharacterSelect/List/Content", "ScrollRectSnapController", method)]},
        anim("ButtonFeedback"), {"type": "PressFeedback"}])
    return N("CharacterSelect", stretch=True, comps=[
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 15}], kids=[
        N("Dimmer", stretch=True, comps=[{"type": "Image", "color": [0.04, 0.2, 0.32, 0.55]}]),
        N("Stage", pos=(0, 30), size=(760, 570),
          comps=[img("carousel_stage", None, [1, 1, 1, 0.35])]),
        N("List", pos=(0, 30), size=(600, 520), comps=[
            {"type": "ScrollView", "content": "Canvas/CharacterSelect/List/Content",
             "inertia": True, "decelerationRate": 0.1, "elasticity": 0.1,
             "clipContent": False}], kids=[
            N("Content", size=(10, 10), comps=[
                {"type": "GridLayout", "cellSize": [0, 0], "spacing": [0, 0]},
                {"type": "ScrollRectSnapController", "cellSizeX": 600, "cellSizeY": 520,
                 "spacing": 60, "horizontalList": True, "lerpingSpeed": 0.18,
                 "focusedElementScale": 1, "unfocusedElementsScale": 0.55,
                 "backwardButton": "Canvas/CharacterSelect/Backward",
                 "forwardButton": "Canvas/CharacterSelect/Forward"}], kids=chars)]),
        arrow("Backward", (-560, 30), "ui/arrow_left", "BackwardButtonPressed"),
        arrow("Forward", (560, 30), "ui/arrow_right", "ForwardButtonPressed"),
    ])


# ---------------------------------------------------------------- panels
def choice(popup, tool, name, pos, sprite_name, fallback, color=None, **f):
    path = "/Canvas/Panels/%s/AnimationHolder/Body/%s" % (popup, name)
    c = {"type": "PopupItem", "popup": "Canvas/Panels/" + popup,
         "itemForThisPopup": "%s/%s" % (TOOLS, tool)}
    s = spr(sprite_name, fallback)
    if f.pop("givesSprite", False) and s:
        c["popupItemSprite"] = s
    c.update(f)
    return N(name, pos=pos, size=(230, 200), comps=[
        img(sprite_name, fallback, color=color, ray=True),
        {"type": "Button", "onClick": [CLICK, call(path, "PopupItem", "PopupItemClicked")]},
        anim("ButtonFeedback"), {"type": "PressFeedback"}, c])


def popup(name, body_size, body_sprite, kids):
    return N(name, stretch=True, active=False, comps=[{"type": "Menu"}, anim("PopUp")], kids=[
        N("Dimmer", stretch=True, comps=[{"type": "Image", "color": [0.04, 0.14, 0.3, 0.55]}]),
        N("AnimationHolder", stretch=True, kids=[
            N("Body", size=body_size, comps=[img(None, body_sprite)], kids=kids)])])


def close_button(panel, tool, pos, done_kid=None):
    kids = [N("Face", size=(150, 150), comps=[img(None, "ui/button_close")])]
    kids.append(done_kid or N("Finished", size=(150, 150), active=False,
                              comps=[img("done_mark", "ui/button_ok")]))
    return N("Button", pos=pos, size=(150, 150), comps=[
        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
        button([call(MM, "MenuManager", "ClosePopUpMenu", "/Canvas/Panels/" + panel),
                call("/%s/%s" % (TOOLS, tool), "HoldItemOverItem", "EnableMovementForAllItems")]),
        anim("ButtonFeedback"), {"type": "PressFeedback"}], kids=kids)


def sewing_panel():
    P = "Canvas/Panels/SewingPanel"
    threads = []
    for n, x in enumerate([-180, 0, 180], start=1):
        threads.append(N("Thread%d" % n, pos=(x, 0), size=(90, 360), comps=[anim("DoctorThread")],
                         kids=[
            N("Collider%d1" % n, pos=(0, 105), size=(110, 90), comps=[trig()]),
            N("Stitch", size=(220, 60), rot=90, active=False,
              comps=[img("sewing_stitch", None, [0.3, 0.4, 0.9, 1])]),
            N("Collider%d2" % n, pos=(0, -105), size=(110, 90), comps=[trig()]),
            N("Guide", size=(220, 60), rot=90,
              comps=[img("sewing_thread_mark", None, [1, 1, 1, 0.5])]),
        ]))
    body = N("SewingPanel", stretch=True, active=False, comps=[
        {"type": "Menu"}, anim("PopUp"),
        {"type": "NeedleControls", "needleMovementSpeed": 14,
         "threads": [P + "/AnimationHolder/Board/WoundPivot/Thread%d" % n for n in (1, 2, 3)],
         "needle": P + "/AnimationHolder/Board/Needle", "needleStartPosition": [2.6, -1.2, 100],
         "woundAnimationHolder": P + "/AnimationHolder/Board/WoundPivot/WoundPicture",
         "closeButtonFinishedAnimationHolder": P + "/AnimationHolder/Board/Button/Finished",
         "needleItem": TOOLS + "/Needle"},
        {"type": "ItemGame", "partOfPhase": False}], kids=[
        N("Dimmer", stretch=True, comps=[{"type": "Image", "color": [0.04, 0.14, 0.3, 0.55]}]),
        N("AnimationHolder", stretch=True, kids=[
            N("Board", size=(1100, 700), comps=[
                img("sewing_panel", "ui/popup_panel_1000x700", ray=True),
                {"type": "TouchReceiver",
                 "onPress": [call("/" + P, "NeedleControls", "MouseDown")],
                 "onRelease": [call("/" + P, "NeedleControls", "MouseUp")]}], kids=[
                N("WoundPivot", pos=(0, -20), size=(700, 400), kids=[
                    N("WoundPicture", size=(700, 300), comps=[anim("DoctorSewingWound")], kids=[
                        N("Open", size=(700, 300), comps=[img("sewing_wound_big", "tank/stain01")]),
                    ])] + threads),
                close_button("SewingPanel", "Needle", (470, 270)),
                N("Needle", pos=(300, -200), size=(100, 300), comps=[
                    {"type": "TriggerArea", "size": [70, 70]},
                    {"type": "NeedleScript"}], kids=[
                    N("Picture", pos=(0, -150), size=(100, 300), comps=[img("sewing_needle_big", None,
                                                             [0.8, 0.85, 1, 1])])]),
            ])])])
    return body


def kit_panel():
    P = "Canvas/Panels/KitPanel/AnimationHolder/Board"
    subs = []
    for k, (name, art, mode) in enumerate([("KitCotton", "kit_cotton", "rub"),
                                           ("KitDrops", "kit_drops", "drop"),
                                           ("KitOintment", "kit_ointment", "hold")]):
        h = {"type": "HoldItemOverItem", "anim": "%s/Group/%s" % (P, name),
             "finishedUsingItemMarkHolder": "%s/Marks/%sDone" % (P, name),
             "allTargetItems": [P + "/Patch/" + name + "Spot"],
             "allIndicatorImagesObjectHolders": [P + "/Patch/" + name + "Spot/Mark"],
             "targetItemsCountMin": 1, "targetItemsCountMax": 1, "subItem": True,
             "parentItem": TOOLS + "/MedicineKit", "playFinishedItemUsingParticle": True,
             "itemAnimatedWhenOverItem": True, "animationName": name + "Over"}
        if mode == "drop":
            h["justDragToAppropriatePlace"] = True
        else:
            h.update(progressTime=1.0, itemsProgressSpeed=1, rub=(mode == "rub"))
        subs.append(N(name, pos=(-330 + 330 * k, -190), size=(160, 210), comps=[
            {"type": "ItemDragScript", "draggingSpeed": 30, "returnToStartPosition": True},
            {"type": "TouchReceiver"}, trig(), {"type": "AnimEvents"}, anim("DoctorTools"), h],
            kids=[N("Look", size=(140, 200), comps=[img(art, None, [1, 1, 1, 1])])]))
    spots = [N(n + "Spot", pos=(-180 + 180 * k, 0), size=(160, 160), comps=[trig()], kids=[
        N("ParticleHolder", size=(10, 10), comps=[sparkle()]), indicator("Mark")])
        for k, n in enumerate(["KitCotton", "KitDrops", "KitOintment"])]
    marks_ = [N(n + "Done", pos=(-250 + 330 * k, -100), size=(80, 80), comps=[anim("DoctorDoneMark")],
                kids=[N("Badge", size=(80, 80), comps=[img("done_mark", "ui/button_ok")])])
              for k, n in enumerate(["KitCotton", "KitDrops", "KitOintment"])]
    return N("KitPanel", stretch=True, active=False, comps=[{"type": "Menu"}, anim("PopUp")], kids=[
        N("Dimmer", stretch=True, comps=[{"type": "Image", "color": [0.04, 0.14, 0.3, 0.55]}]),
        N("AnimationHolder", stretch=True, kids=[
            N("Board", size=(1100, 700), comps=[img("kit_panel", "ui/popup_panel_1000x700",
                                                    ray=True)], kids=[
                N("Patch", pos=(0, 140), size=(700, 220), comps=[
                    img("sewing_panel", None, [1, 0.85, 0.75, 1])],
                  kids=[N("Cut", size=(400, 140), comps=[img("wound_closed", "tank/stain03")])]
                  + spots),
                N("Group", stretch=True, kids=subs),
                N("Marks", stretch=True, kids=marks_),
                close_button("KitPanel", "MedicineKit", (470, 270)),
            ])])])


def throat_panel():
    P = "Canvas/Panels/ThroatPanel"
    dark = [0.04, 0.06, 0.1, 1]
    found = [
        call("/" + P, "ItemGame", "GameFinished"),
        call("/%s/ThroatLight" % TOOLS, "ClickItem", "SwapGraphicsWhenMiniGameIsCompleted"),
        call(MM, "MenuManager", "ClosePopUpMenu", "/" + P),
    ]
    return N("ThroatPanel", stretch=True, active=False, comps=[
        {"type": "Menu"}, anim("PopUp"), {"type": "ItemGame", "partOfPhase": False}], kids=[
        N("Dimmer", stretch=True, comps=[{"type": "Image", "color": [0.04, 0.14, 0.3, 0.55]}]),
        N("AnimationHolder", stretch=True, kids=[
            N("Body", size=(1100, 700), comps=[img("throat_panel", None, [0.55, 0.1, 0.2, 1])],
              kids=[
                N("Throat", pos=(0, -40), size=(520, 380), comps=[trig(), {"type": "ThroatObject"}],
                  kids=[N("Gate", pos=(150, -60), size=(170, 170),
                          comps=[trig() | {"enabled": False},
                                 {"type": "ContactEvents", "otherName": "BlacknessHolder",
                                  "onContact": found}],
                          kids=[N("Germ", size=(160, 160), comps=[
                              img("throat_germ", "tank/stain04"), anim("Float")])])]),
                N("BlacknessHolder", pos=(-380, 200), size=(700, 700), comps=[
                    {"type": "ItemDragScript", "draggingSpeed": 30},
                    {"type": "TouchReceiver"},
                    {"type": "TriggerArea", "shape": "circle", "radius": 60}], kids=[
                    N("Glow", size=(700, 700), comps=[img("flashlight_glow", None,
                                                          [1, 1, 0.8, 0.15], ray=True)]),
                    N("Top", pos=(0, 1350), size=(4000, 2000), comps=[img(None, None, dark)]),
                    N("Bottom", pos=(0, -1350), size=(4000, 2000), comps=[img(None, None, dark)]),
                    N("Left", pos=(-1350, 0), size=(2000, 700), comps=[img(None, None, dark)]),
                    N("Right", pos=(1350, 0), size=(2000, 700), comps=[img(None, None, dark)]),
                ]),
                N("Button", pos=(470, 270), size=(150, 150), comps=[
                    {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
                    button([call(MM, "MenuManager", "ClosePopUpMenu", "/" + P),
                            call("/LevelManager", "LevelManager", "PlayCharacterState",
                                 "CharacterIdle")]),
                    anim("ButtonFeedback"), {"type": "PressFeedback"}],
                  kids=[N("Face", size=(150, 150), comps=[img(None, "ui/button_close")])]),
            ])])])


def panels():
    plaster = popup("PlasterPopUp", (1000, 700), "ui/popup_panel_1000x700", [
        choice("PlasterPopUp", "PlasterBox", "Blue", (-300, -20), "plaster_blue", None,
               [0.5, 0.7, 1, 1], givesSprite=True),
        choice("PlasterPopUp", "PlasterBox", "Stars", (0, -20), "plaster_stars", None,
               [1, 0.9, 0.4, 1], givesSprite=True),
        choice("PlasterPopUp", "PlasterBox", "Dots", (300, -20), "plaster_dots", None,
               [1, 0.6, 0.8, 1], givesSprite=True),
    ])
    shock = popup("ShockPopUp", (1000, 700), "ui/popup_panel_1000x700", [
        choice("ShockPopUp", "Defibrillator", "Small", (-300, -20), "zap", "tank/bubble",
               needsWaitTime=True, timeWait=1.5),
        choice("ShockPopUp", "Defibrillator", "Medium", (0, -20), "zap", "tank/bubble",
               needsWaitTime=True, timeWait=1.5),
        choice("ShockPopUp", "Defibrillator", "Big", (300, -20), "zap", "tank/bubble",
               needsWaitTime=True, timeWait=1.5),
    ])
    return N("Panels", stretch=True, comps=[
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 18}],
        kids=[plaster, shock, sewing_panel(), kit_panel(), throat_panel()])


# ---------------------------------------------------------------- scene
def room():
    kids = []
    if spr("clinic_wall"):
        kids.append(N("Wall", stretch=True, comps=[img("clinic_wall")]))
    else:
        kids.append(N("Wall", stretch=True, comps=[{"type": "Image", "color": "#D8F2EA",
                                                    "raycastTarget": False}]))
    kids.append(N("Bed", pos=(PAT[0], -230), size=(1000, 180),
                  comps=[img("patient_bed", None, [0.95, 0.8, 0.6, 1])]))
    kids.append(N("Shelf", pos=(-250, -430), size=(1500, 200),
                  comps=[img("tool_shelf", None, [0.8, 0.6, 0.4, 1])]))
    return N("Room", stretch=True, comps=[
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": -10}], kids=kids)


def outer():
    kids = []
    for (name, art, size, color), pos in zip([("Stethoscope", "stethoscope", (260, 220), [0.6, 0.8, 1, 1]),
                                            ("Magnifier", "magnifier", (200, 240), [1, 0.9, 0.6, 1])],
                                           OUTER):
        kids.append(N(name, pos=pos, size=size, comps=[
            {"type": "ItemDragScript", "draggingSpeed": 30, "returnToStartPosition": True,
             "topLimitTransform": "Canvas/TopLimit"},
            {"type": "TouchReceiver"}],
            kids=[N("Look", size=size, comps=[img(art, None, color), anim("Float")])]))
    return N("OuterItems", stretch=True, comps=[
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 5}], kids=kids)


def scene():
    canvas = {
        "template": "PlayCanvas",
        "patch": {
            "Content": {"children": [room()]},
            "Coins": {"rect": {"pos": [150, -50]}},
            "FreeCoinsButton": {"rect": {"pos": [560, -18]}},
            "PopUps": {"components": [{"type": "Canvas", "overrideSorting": True,
                                       "sortingOrder": 20}]},
            "TransitionScreenHolder": {"components": [
                {"type": "Canvas", "overrideSorting": True, "sortingOrder": 30}]},
        },
        "children": [
            N("TopLimit", pos=(0, 420), size=(10, 10)),
            patients(),
            N("Injuries", pos=PAT, size=(10, 10), comps=[
                {"type": "Canvas", "overrideSorting": True, "sortingOrder": 2}], kids=injuries()),
            N("Success", pos=PAT, size=(10, 10), comps=[
                {"type": "Canvas", "overrideSorting": True, "sortingOrder": 8},
                particles(burst=80, rate=0, lifetime=1.6, speed=5, spread=180, size=0.22,
                          startColor=[1, 0.85, 0.3, 1], endColor=[1, 0.4, 0.6, 0])]),
            N("InnerItems", stretch=True, kids=tools()),
            done_marks(),
            outer(),
            N("CharSelectButton", pos=(790, -400), size=(200, 200), comps=[
                {"type": "Canvas", "overrideSorting": True, "sortingOrder": 7},
                img("carousel_stage", "ui/button_play", ray=True),
                button([call(MM, "MenuManager", "LoadSceneAndShowTransitionScreen",
                             "AquariumDoctor")]),
                anim("ButtonFeedback"), {"type": "PressFeedback"}],
              kids=[N("Fish", pos=(0, 0), size=(150, 96), comps=[img(None, "fish/fish01_clownfish")])]),
            N("HintTarget", pos=PAT, size=(10, 10)),
            N("DoctorTutorial", size=(0, 0), comps=[
                {"type": "Canvas", "overrideSorting": True, "sortingOrder": 12},
                anim("DoctorHand"),
                {"type": "DoctorTutorial", "itemsHolder": TOOLS, "target": "Canvas/HintTarget"}],
              kids=[N("Hand", size=(200, 230), pivot=[0.24, 0.817],
                      comps=[img(None, "tank/hand")])]),
            carousel(),
            panels(),
        ],
    }
    lm = {"name": "LevelManager", "components": [{
        "type": "LevelManager", "itemsRequired": 3, "successParticleHolder": "Canvas/Success",
        "charSelectButton": "Canvas/CharSelectButton",
        "outerItems": ["Canvas/OuterItems/Stethoscope", "Canvas/OuterItems/Magnifier"],
        "menuManager": "Canvas", "innerItemsHolder": TOOLS, "injuriesHolder": INJ,
        "patientHolder": "Canvas/Patients"}]}
    return {"nodes": [canvas, lm]}


# ---------------------------------------------------------------- anims
def st(name, length=None, loop=False, tracks=None, events=None, nxt=None):
    s = {"name": name}
    if loop:
        s["loop"] = True
    if length is not None:
        s["length"] = length
    if nxt:
        s["next"] = nxt
    if tracks:
        s["tracks"] = tracks
    if events:
        s["events"] = events
    return s


def tr(path, prop, keys, step=False):
    t = {"path": path, "property": prop, "keys": keys}
    if step:
        t["step"] = True
    return t


def look_rest():
    return [tr("Look", "scale", [[0, 1]]), tr("Look", "rotation", [[0, 0]]),
            tr("Look", "opacity", [[0, 1]])]


def tool_idle(name):
    return st(name, length=2.4, loop=True, tracks=[
        tr("Look", "anchoredPosition", [[0, [0, 0]], [1.2, [0, 8]], [2.4, [0, 0]]]),
        tr("Look", "rotation", [[0, 0], [1.2, -3], [2.4, 0]]),
        tr("Look", "scale", [[0, 1]]), tr("Look", "opacity", [[0, 1]])])


def tool_grab(name):
    return st(name, length=0.25, tracks=[
        tr("Look", "scale", [[0, 1], [0.12, 1.18], [0.25, 1.1]]),
        tr("Look", "rotation", [[0, 0], [0.25, 12]]), tr("Look", "opacity", [[0, 1]])])


def tool_over(name, kind):
    if kind == "rub":
        tracks = [tr("Look", "rotation", [[0, -8], [0.15, 8], [0.3, -8]]),
                  tr("Look", "scale", [[0, 1.1], [0.15, 1.05], [0.3, 1.1]])]
    elif kind == "pluck":
        tracks = [tr("Look", "rotation", [[0, 0], [0.2, -15], [0.4, 0]]),
                  tr("Look", "anchoredPosition", [[0, [0, 0]], [0.2, [0, 25]], [0.4, [0, 0]]])]
    elif kind == "squeeze":
        tracks = [tr("Look", "scale", [[0, [1.1, 1.1]], [0.25, [1.2, 0.95]], [0.5, [1.1, 1.1]]])]
    elif kind == "snip":
        tracks = [tr("Look", "rotation", [[0, 0], [0.12, 18], [0.25, 0]]),
                  tr("Look", "scale", [[0, 1.1]])]
    else:  # glow
        tracks = [tr("Look", "scale", [[0, 1.1], [0.3, 1.18], [0.6, 1.1]])]
    return st(name, length=tracks[0]["keys"][-1][0], loop=True,
              tracks=tracks + [tr("Look", "opacity", [[0, 1]])])


def blinking():
    return st("ItemBlinking", length=1.2, tracks=[
        tr("Look", "opacity", [[0, 1], [0.2, 0.35], [0.4, 1], [0.6, 0.35], [0.8, 1]]),
        tr("Look", "scale", [[0, 1], [0.2, 1.2], [0.4, 1], [0.6, 1.2], [0.8, 1]]),
        tr("Look", "rotation", [[0, 0]])])


def anims():
    tools_states = [st("Rest", length=2.4, loop=True, tracks=tool_idle("x")["tracks"]), blinking()]
    overs = {"Sponge": "rub", "Cream": "squeeze", "HookRemover": "pluck", "Laser": "glow",
             "Spray": "squeeze", "ThroatLight": "glow", "Scissors": "snip",
             "KitCotton": "rub", "KitDrops": "squeeze", "KitOintment": "squeeze"}
    for name in TOOL_ORDER + ["KitCotton", "KitDrops", "KitOintment"]:
        if name in ("Thermometer", "Defibrillator"):
            continue
        tools_states.append(tool_idle(name + "Idle"))
        if name in overs:
            tools_states.append(tool_over(name + "Over", overs[name]))
    # The cream squelches while it is squeezed over a scrape, and stops when it leaves.
    for s in tools_states:
        if s["name"] == "CreamOver":
            s["events"] = [{"time": 0.02, "method": "PlaySound", "arg": "Creme"}]
            s["length"] = 1.0
            s["tracks"] = [tr("Look", "scale", [[0, [1.1, 1.1]], [0.25, [1.2, 0.95]], [0.5, [1.1, 1.1]],
                                                [0.75, [1.2, 0.95]], [1.0, [1.1, 1.1]]]),
                           tr("Look", "opacity", [[0, 1]])]
        if s["name"] == "CreamIdle":
            s["events"] = [{"time": 0.01, "method": "StopSound", "arg": "Creme"}]
    for name in TOOL_ORDER:
        if name not in ("Thermometer", "Defibrillator", "Hammer"):
            tools_states.append(tool_grab(name + "Grab"))
    tools_states += [
        st("HammerTap", length=0.5, tracks=[
            tr("Look", "rotation", [[0, 0], [0.15, 35], [0.3, -10], [0.5, 0]])],
           events=[]),
        st("HammerTapingFinal", length=0.6, tracks=[
            tr("Look", "rotation", [[0, 0], [0.15, 35], [0.3, -10], [0.5, 0]]),
            tr("Look", "scale", [[0, 1], [0.3, 1.15], [0.6, 1]])]),
    ]
    def w(name, controller):
        write_json("assets/anims/%s.json" % name, controller)
    w("DoctorTools", {"default": "Rest", "states": tools_states})
    # The thermometer: the reading climbs while it sits on the forehead, then the clock runs.
    climb = [{"time": round(0.2 + 0.11 * k, 2), "method": "AddValueToThemometer"} for k in range(16)]
    w("DoctorThermometer", {"default": "ThermometerIdle", "states": [
        tool_idle("ThermometerIdle") | {"tracks": tool_idle("x")["tracks"] + [
            tr("Reading", "active", [[0, False]], True), tr("Clock", "active", [[0, False]], True)]},
        tool_grab("ThermometerGrab"),
        st("JustDragIsTrueAnimation", length=6.2, tracks=[
            tr("Look", "rotation", [[0, 12], [0.3, 0]]), tr("Look", "scale", [[0, 1.1]]),
            tr("Reading", "active", [[0, False], [0.15, True]], True),
            tr("Reading", "scale", [[0.15, 0], [0.35, 1.1], [0.45, 1]]),
            tr("Clock", "active", [[0, False], [2.0, True]], True),
            tr("Clock", "scale", [[2.0, 0], [2.2, 1]]),
            tr("Clock/Hand", "rotation", [[2.0, 0], [6.0, -360]])],
           events=[{"time": 0.1, "method": "PlaySound", "arg": "Thermometer"}] + climb),
    ]})
    w("DoctorDefibrillator", {"default": "DefibrillatorIdle", "states": [
        tool_idle("DefibrillatorIdle") | {"tracks": tool_idle("x")["tracks"] + [
            tr("Zap", "active", [[0, False]], True)]},
        tool_grab("DefibrillatorGrab"),
        st("DefibrillatorShock", length=2.0, tracks=[
            tr("Look", "scale", [[0, 1], [0.5, 1.1], [0.6, 0.9], [0.8, 1.1], [1.0, 1]]),
            tr("Look", "rotation", [[0, 0]]),
            tr("Zap", "active", [[0, False], [0.5, True], [1.4, False]], True),
            tr("Zap", "scale", [[0.5, 0.3], [0.7, 1.2], [0.9, 0.8], [1.1, 1.2], [1.4, 0.5]]),
            tr("Zap", "rotation", [[0.5, 0], [1.4, 40]])],
           events=[{"time": 0.5, "method": "PlaySound", "arg": "Electroshock"}]),
    ]})
    w("DoctorDoneMark", {"default": "Hidden", "states": [
        st("Hidden", tracks=[tr("Badge", "scale", [[0, 0]])]),
        st("ItemDoneAnimation", length=0.6, tracks=[
            tr("Badge", "scale", [[0, 0], [0.3, 1.3], [0.45, 0.9], [0.6, 1]]),
            tr("Badge", "rotation", [[0, -40], [0.45, 8], [0.6, 0]])]),
    ]})
    w("DoctorIndicator", {"default": "Pulse", "states": [
        st("Pulse", length=1.2, loop=True, tracks=[
            tr("", "scale", [[0, 0.85], [0.6, 1.1], [1.2, 0.85]]),
            tr("", "opacity", [[0, 0.9], [0.6, 0.45], [1.2, 0.9]])])]})
    # Each spot kind has its own controller: its states animate its own children.
    w("DoctorPlasterSpot", {"default": "Rest", "states": [
        st("Rest"),
        st("PlasterSpotActive", length=0.5, tracks=[
            tr("Plaster", "opacity", [[0, 0], [0.15, 1]]),
            tr("Plaster", "scale", [[0, 1.6], [0.3, 0.9], [0.5, 1]])]),
    ]})
    w("DoctorPowderSpot", {"default": "Rest", "states": [
        st("Rest"),
        st("PowderSpotActive", length=2.6, tracks=[
            tr("Cloud", "opacity", [[0, 0], [0.3, 1], [2.0, 0.8], [2.6, 0]]),
            tr("Cloud", "scale", [[0, 0.4], [0.5, 1.1], [2.6, 1.4]])],
           events=[{"time": 0.05, "method": "PlaySound", "arg": "Powder"},
                   {"time": 2.0, "method": "StopSound", "arg": "Powder"}]),
    ]})
    w("DoctorFinCrack", {"default": "Rest", "states": [
        st("Rest"),
        st("FinCrackActive", length=0.6, tracks=[
            tr("Crack", "scale", [[0, 1], [0.2, 1.15], [0.6, 1]])]),
    ]})
    w("DoctorSprayCloud", {"default": "SprayCloudHide", "states": [
        st("SprayCloudHide", length=0.3, tracks=[tr("", "opacity", [[0, 0]])]),
        st("SprayCloudShow", length=0.8, loop=True, tracks=[
            tr("", "opacity", [[0, 0.85], [0.4, 0.55], [0.8, 0.85]]),
            tr("", "scale", [[0, 0.9], [0.4, 1.1], [0.8, 0.9]])]),
    ]})
    w("DoctorThread", {"default": "Empty", "states": [
        st("Empty", tracks=[tr("Stitch", "active", [[0, False]], True),
                            tr("Guide", "active", [[0, True]], True)]),
        st("Stiched", length=0.4, tracks=[
            tr("Stitch", "active", [[0, True]], True), tr("Guide", "active", [[0, False]], True),
            tr("Stitch", "scale", [[0, 0.4], [0.25, 1.15], [0.4, 1]])]),
    ]})
    w("DoctorSewingWound", {"default": "Empty", "states": [
        st("Empty", tracks=[tr("Open", "opacity", [[0, 1]])]),
        st("FirstStich", length=0.3, tracks=[tr("Open", "opacity", [[0, 1], [0.3, 0.8]])]),
        st("SecondStich", length=0.3, tracks=[tr("Open", "opacity", [[0, 0.8], [0.3, 0.55]])]),
        st("ThirdStich", length=0.3, tracks=[tr("Open", "opacity", [[0, 0.55], [0.3, 0.3]])]),
    ]})
    w("DoctorHand", {"default": "New State", "states": [
        st("New State"),
        st("HandTapAndDrag", length=3.0, loop=True, tracks=[
            tr("Hand", "scale", [[0, 1], [0.2, 0.85], [2.4, 0.85], [2.6, 1]])],
           events=[{"time": 0.4, "method": "StartAnimateHand"},
                   {"time": 2.6, "method": "StopAnimateHand"}]),
    ]})




# ---------------------------------------------------------------- scripts
def screen(canvas):
    return (round(canvas[0] + 960), round(canvas[1] + 540))


def site_screen(p):
    return screen((PAT[0] + p[0], PAT[1] + p[1]))


class Script:
    def __init__(self, number, title, story):
        self.lines = ["# The doctor mode's patient %d, %s, as a child treats it:" % (number, title)]
        self.lines += ["# " + l for l in story]
        self.lines += ["# Run with --headless --seed 1 --scene AquariumDoctor.", "wait 1.5"]
        self.number = number

    def add(self, *lines):
        self.lines += list(lines)

    def choose(self, kind):
        self.add("", "# The carousel: the arrow brings the patient to the middle, a tap starts.")
        for _ in range(self.number - 1):
            self.add("tap Canvas/CharacterSelect/Forward", "wait 0.8")
        self.add("tap Canvas/CharacterSelect/List/Content/" + kind, "wait 1")

    def hold(self, tool, at, seconds, comment=None):
        if comment:
            self.add("", "# " + comment)
        self.add("press " + TOOLS + "/" + tool)
        self.add(("move %d %d" % at) if isinstance(at, tuple) else "move " + at)
        self.add("wait %.1f" % (seconds + 0.4), "release", "wait 0.8")

    def rub(self, tool, at, frames, comment=None):
        if comment:
            self.add("", "# " + comment)
        self.add("press " + tool if "/" in tool else "press " + TOOLS + "/" + tool)
        self.add("move %d %d" % at, "wait 0.4")
        for f in range(frames):
            self.add("move %d %d" % (at[0] - 30 + 6 * (f % 10), at[1]))
        self.add("release", "wait 0.8")

    def sweep(self, tool, points, comment=None, wait=1):
        if comment:
            self.add("", "# " + comment)
        self.add("press " + TOOLS + "/" + tool)
        for p in points:
            self.add("move %d %d" % p, "wait 0.4")
        self.add("release", "wait %.1f" % wait)

    def write(self):
        self.add("", "# The Success! dialog shows; the pause saves the coins.", "wait 2", "quit")
        with open(os.path.join(ROOT, "tests/scripts/doctor-%d.script" % self.number), "w") as f:
            f.write("\n".join(self.lines) + "\n")


def scripts():
    scrapes = [site_screen(p) for p in SPOTS["scrape"]]
    hooks = [site_screen(p) for p in SPOTS["hook"]]
    wounds = [site_screen(sp("Seahorse", p)) for p in SPOTS["wound"]]
    s = Script(1, "the clownfish", [
        "the sponge is rubbed over every scrape it may have, the cream held there,",
        "and the plaster box carried along the scrapes until it opens its choice."])
    s.choose("Clownfish")
    for k, p in enumerate(scrapes):
        s.rub("Sponge", p, 90, "Rubbing scrape place %d clean (a place without a scrape ignores it)." % k)
    for k, p in enumerate(scrapes):
        s.hold("Cream", p, 1.6, "Cream on scrape place %d." % k)
    s.sweep("PlasterBox", scrapes, "The plaster box goes along the scrapes: the first that needs one opens the choice.")
    s.add("tap Canvas/Panels/PlasterPopUp/AnimationHolder/Body/Stars", "wait 1")
    s.write()

    s = Script(2, "the pufferfish", [
        "the tweezers pull every hook, the laser heals each hole, and the",
        "powder is let go on the holes until each chosen one has had its puff."])
    s.choose("Pufferfish")
    for k, p in enumerate(hooks):
        s.hold("HookRemover", p, 1.2, "The tweezers over hook place %d." % k)
    for k, p in enumerate(hooks):
        s.hold("Laser", p, 1.6, "The laser over hook place %d." % k)
    for k, p in enumerate(hooks):
        s.sweep("Powder", [p], "The powder let go on hook place %d; it works there for a while." % k,
                wait=3.5)
    s.write()

    s = Script(3, "the goldfish", [
        "the thermometer sits on the hot forehead, the spray goes into the mouth,",
        "the light is earned by finding the germ in the dark throat, then used."])
    s.choose("Goldfish")
    s.hold("Thermometer", inj("Forehead/Fever"), 0.1, "The thermometer on the forehead.")
    s.add("wait 6.5")
    s.hold("Spray", inj("Throat/SprayPlace/SpraySpot"), 2, "The spray into the mouth.")
    s.add("", "# The present opens the dark throat; the light finds the germ.",
          "tap " + TOOLS + "/ThroatLight/Locked", "wait 1",
          "press Canvas/Panels/ThroatPanel/AnimationHolder/Body/BlacknessHolder",
          "move Canvas/Panels/ThroatPanel/AnimationHolder/Body/Throat/Gate", "wait 1", "release",
          "wait 1")
    s.hold("ThroatLight", inj("Throat/ThroatSpot"), 2, "The earned light looks at the sore throat.")
    s.write()

    s = Script(4, "the angelfish", [
        "the scissors cut the old bandage, the hammer taps the cracked fin three",
        "times, and the dryer is rubbed over the bruise."])
    s.choose("Angelfish")
    s.hold("Scissors", inj("Bandage/BandageSpot"), 1.5, "The scissors over the old bandage.")
    s.add("", "# The hammer settles on the crack and is tapped three times.",
          "press " + TOOLS + "/Hammer", "move " + inj("Fin/FinCrack"), "wait 0.6", "release",
          "wait 1")
    for _ in range(3):
        s.add("tap " + TOOLS + "/Hammer", "wait 0.9")
    s.add("wait 1.5")
    s.rub("Dryer", site_screen(sp("Angelfish", SPOTS["bruise"][0])), 120, "The dryer rubbed over the bruise.")
    s.write()

    s = Script(5, "the seahorse", [
        "the defibrillator wakes the heart, the medicine kit dresses a wound with",
        "its three things, and the needle sews each wound it is let go on."])
    s.choose("Seahorse")
    s.hold("Defibrillator", inj("Heart/HeartSpot"), 0.1, "The defibrillator goes to the heart; then a shock is chosen.")
    s.add("wait 2.5", "tap Canvas/Panels/ShockPopUp/AnimationHolder/Body/Medium", "wait 3")
    board = "Canvas/Panels/KitPanel/AnimationHolder/Board/"
    s.sweep("MedicineKit", wounds, "The kit goes along the wounds: the one that needs it opens the case.")
    s.rub(board + "Group/KitCotton", screen((-180, 140)), 100, "Cotton, drops and ointment on the cut.")
    s.add("press " + board + "Group/KitDrops", "move " + board + "Patch/KitDropsSpot", "wait 0.5",
          "release", "wait 0.8")
    s.add("press " + board + "Group/KitOintment", "move " + board + "Patch/KitOintmentSpot",
          "wait 1.6", "release", "wait 0.8", "tap " + board + "Button", "wait 1")
    sew = "Canvas/Panels/SewingPanel/AnimationHolder/Board/"
    for n in range(2):
        s.sweep("Needle", wounds, "The needle along the wounds opens the sewing board for the next one.")
        s.add("wait 0.3")
        for t in (1, 2, 3):
            c = sew + "WoundPivot/Thread%d/Collider%d" % (t, t)
            s.add("press %s1" % c, "wait 0.8", "move %s2" % c, "wait 0.8", "release", "wait 0.2")
        s.add("wait 2.5", "tap " + sew + "Button", "wait 1")
    s.write()



def dumps(value, indent=0, width=110):
    """JSON in the house style: whatever fits on its line stays on one line."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2, width) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write_json(path, value):
    with open(os.path.join(ROOT, path), "w") as f:
        f.write(dumps(value) + "\n")


def main():
    write_json("assets/templates/DoctorTool.json", tool_template())
    write_json("assets/templates/DoctorDoneMark.json", done_mark_template())
    doc = scene()
    for name, node in TEMPLATES.items():
        write_json("assets/templates/%s.json" % name, node)
    write_json("assets/scenes/AquariumDoctor.json", doc)
    anims()
    scripts()


if __name__ == "__main__":
    main()
