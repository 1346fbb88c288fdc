"""The one palette every picture of the game is drawn from: a boardroom of old money."""

WOOD_DARK = "#3B2412"
WOOD = "#5A3A1E"
BRASS = "#B8862B"
GOLD = "#E2B857"
GOLD_LIGHT = "#F6DC8C"
BAIZE_DARK = "#1F4D36"
BAIZE = "#2E6B4C"
PAPER = "#FFF8DD"
PAPER_DARK = "#F1E6C3"
INK = "#2A1B0C"
RISE = "#3F6FD8"   # rises are shown in blue
FALL = "#D83A2A"   # falls in red

MENU_TEXT = "#593309"          # RGB(89, 51, 9)
MENU_DISABLED = "#AB7B2C"      # RGB(171, 123, 44)
MENU_HIGHLIGHT = "#FAF6EC"     # RGB(250, 246, 236)
LOG_DARK = "#5C4A0A"           # RGB(92, 74, 10)
LOG_CREAM = "#FFF8DD"          # RGB(255, 248, 221)

# The eight business groups: distinct in hue and in lightness, so they part for colour-blind players too.
GROUP_COLOURS = {
    1: "#7A1F2B",  # burgundy
    2: "#B8652E",  # copper
    3: "#6B7A2A",  # olive
    4: "#2A8C8C",  # teal
    5: "#1F3566",  # navy
    6: "#7D4A8C",  # plum
    7: "#5F6E7A",  # slate
    8: "#E0A526",  # amber
}

# Seat colours of the players: blue, yellow, red, white.
SEAT_COLOURS = {1: "#2F5FD0", 2: "#F2CF3A", 3: "#C8322B", 4: "#F7F4EA"}

SERIF = "DejaVu Serif, Liberation Serif, serif"
SANS = "DejaVu Sans, sans-serif"
MONO = "DejaVu Sans Mono, Liberation Mono, monospace"
