"""Four sets of eight emoticons: one head per set, wearing each of the same eight moods."""

from objects import *


def heads():
    """Each is (what lies under the mood, what lies over it)."""
    face = ellipse(64, 70, 53, 49)
    nose = flat(ellipse(64, 73, 6, 4), INK)
    cap = solid("M22 42C22 2 106 2 106 42q-42-12-84 0z", RED, lip=3) + solid("M18 44q46-20 102-4 2 8-8 8-48-12-94-4z",
                                                                             RED, lip=3, edge=4)
    golf_ball = solid(circle(64, 70, 52), "#f0f5ff",
                      "".join(flat(circle(*polar(64, 68, 43, a), 3.5), GREY, 0.45) for a in range(100, 270, 20)))
    tuft = "".join(put(solid(ellipse(64, 52, 8, 15), GOLD, lip=0), 64 + turn / 4, 30, 1, turn) for turn in (-40, 40, 0))
    birdie = tuft + both(put(solid(ellipse(64, 64, 10, 19), ORANGE), 19, 95, 1, -35)) + solid(face, "#ffd83d")
    gopher = both(solid(circle(26, 30, 15), WOOD) + flat(circle(26, 30, 6), PINK)) + solid(
        face, "#cf925a", flat(ellipse(64, 92, 33, 25), "#ffe6c4"))
    whiskers = both(line("M6 72l18 4M6 88l18-4", INK, 3))
    cat = (
        both(solid(poly((14, 56), (16, 6), (56, 28), soft=7), ORANGE) + flat(poly((23, 38), (24, 19), (40, 28)), PINK))
        + solid(face, ORANGE,
                line("M64 22v14M51 24l2 10M77 24l-2 10", "#d9680e", 5) + flat(ellipse(64, 96, 36, 26), "#fff3dc")))
    return [(golf_ball + at(cap, 0, -3), ""),
            (birdie, solid(poly((54, 72), (64, 66), (74, 72), (64, 81), soft=2), "#ff7a1f", lip=2, edge=3)),
            (gopher, nose + inked(rect(58, 81, 12, 9, 2), WHITE, 2.5)), (cat, nose + whiskers)]


def moods():
    """Smile, tears, laughter, cool, wink, anger, shock, love."""

    def mouth(outline):
        return flat(outline, "#7a1f35") + clip(outline, flat(ellipse(64, 106, 14, 11), "#ff8098")) + line(
            outline, INK, 4)

    eye = flat(ellipse(44, 62, 7, 10), INK) + flat(circle(42, 58, 3), WHITE)
    cheeks = both(flat(ellipse(28, 80, 9, 6), "#ff6f8a", 0.55))
    grin = mouth("M48 83h32c0 24-32 24-32 0z")
    shades = both(inked("M22 52h37v9c0 19-35 19-37 0z", fade(NAVY, INK), 4) +
                  line("M31 63l7-6", WHITE, 3, 0.7)) + line("M16 53h96")
    drop = inked("M0-13C10 2 9 10 0 10S-10 2 0-13z", fade(WHITE, CYAN), 3)
    return [
        cheeks + both(eye) + grin,
        both(tube("M40 66q-4 20-4 42", CYAN, 9, 2) + line("M32 64q10-2 21-8")) + mouth("M50 102c0-26 28-26 28 0z"),
        cheeks + both(line("M34 53l17 8-17 8") + at(drop, 14, 68, 0.9, 50)) + mouth("M41 81h46c0 36-46 36-46 0z"),
        shades + line("M50 89q18 10 32-6") + sparkles((112, 24, 13)),
        cheeks + eye + line("M93 55l-17 8 17 5") + inked("M62 90v8c0 12 17 12 17 0V86z", "#ff8098", 3.5) +
        line("M46 84q18 13 36 0") + put(gold_star(), 110, 34, 0.24),
        flat(ellipse(64, 66, 46, 34), radial((0, RED, 0.6),
                                             (1, RED, 0))) + both(at(eye, 0, 3) + line("M31 48l24 11", INK, 7)) +
        inked(rect(45, 84, 38, 16, 7), WHITE, 4) + line("M57 85v14M71 85v14", INK, 2.5),
        both(inked(circle(43, 60, 13), WHITE, 4) + flat(circle(44, 60, 4), INK)) + mouth(ellipse(64, 96, 11, 14)) +
        at(drop, 110, 46, 1.2),
        cheeks + both(put(heart(), 42, 62, 0.29, -10)) + grin + put(heart(PINK), 112, 22, 0.22, 20),
    ]


def draw():
    for set_number, (under, over) in enumerate(heads(), 1):
        for number, mood in enumerate(moods(), 1):
            save(f"UI_NEW/chat/chating_{set_number}_{number:03}", under + mood + over, 192)
