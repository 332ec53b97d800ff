#!/usr/bin/env python3
"""Draws the editable tables', the calendars' and the media player's pictures as PNG byte arrays.

The plug-in's kind icons 10600 to 10617 go to resources/TableBaseIcons.cpp; the calendars'
step buttons and view switch 10700 to 10727 go to resources/CalendarPictures.cpp; the
meal-plan editor's pictures 10618 and 10619 go to resources/WeekViewPictures.cpp; the host's
light pop-up arrow goes to host/ui/grid/RZTablePictures.cpp; the host's dark arrow of the
picture-menu button and the media player's placeholders 11341 and 11343 go to
host/ui/controls/RZMediaPictures.cpp. Run from the repository root:
    python3 resources/make_table_icons.py
Each picture is drawn from rows of characters, one per pixel, in the palette below.
"""
import struct
import zlib

PALETTE = {
    '.': (0, 0, 0, 0),          # transparent
    'k': (40, 40, 40, 255),     # ink
    'g': (128, 128, 128, 255),  # grey
    'w': (255, 255, 255, 255),  # paper
    'G': (46, 139, 60, 255),    # leaf green
    'l': (120, 200, 110, 255),  # light green
    'o': (230, 120, 30, 255),   # carrot orange
    'b': (40, 80, 170, 255),    # book blue
    'c': (120, 160, 230, 255),  # light blue
    'r': (200, 30, 30, 255),    # red
    'y': (240, 200, 40, 255),   # yellow
    'p': (150, 60, 160, 255),   # purple
    'd': (218, 222, 230, 255),  # paper of a pressed button
}

TEXT = [
    "................",
    "................",
    "..kkkkkkkkkkkk..",
    "................",
    "..kkkkkkkkkk....",
    "................",
    "..kkkkkkkkkkkk..",
    "................",
    "..kkkkkkkk......",
    "................",
    "..kkkkkkkkkkkk..",
    "................",
    "..kkkkkkkkk.....",
    "................",
    "................",
    "................",
]
INGREDIENT = [
    "................",
    ".........G..G...",
    "..........GG....",
    ".........lGGl...",
    "........oo......",
    ".......ooo......",
    "......oooo......",
    ".....oooo.......",
    "....oooo........",
    "...oooo.........",
    "...ooo..........",
    "..ooo...........",
    "..oo............",
    "..o.............",
    "................",
    "................",
]


def overlay(base, mark):
    """The picture `base` with the non-transparent pixels of `mark` drawn over it."""
    return [''.join(m if m != '.' else b for b, m in zip(brow, mrow)) for brow, mrow in zip(base, mark)]


LINK = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..........bbb...",
    ".........b...b..",
    ".........b.bbbb.",
    "..........bb...b",
    "............b..b",
    ".............bb.",
    "................",
]
CROSS = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "...........r...r",
    "............r.r.",
    ".............r..",
    "............r.r.",
    "...........r...r",
    "................",
    "................",
]
RECIPE = [
    "................",
    "..bbbbbbbbbbb...",
    "..bwwwwwwwwwbk..",
    "..bwkkkkkkkwbk..",
    "..bwwwwwwwwwbk..",
    "..bwkkkkkwwwbk..",
    "..bwwwwwwwwwbk..",
    "..bwkkkkkkkwbk..",
    "..bwwwwwwwwwbk..",
    "..bwkkkkwwwwbk..",
    "..bwwwwwwwwwbk..",
    "..bwwwwwwwwwbk..",
    "..bbbbbbbbbbbk..",
    "...kkkkkkkkkkk..",
    "................",
    "................",
]
SUBTITLE = [
    "................",
    "................",
    "..kkkkkkkkkkkk..",
    "..kkkkkkkkkkkk..",
    "..kk...kk...kk..",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    "......kkkk......",
    "................",
    "..gggggggggggg..",
    "................",
    "................",
]
DAY = [
    "................",
    "...k......k.....",
    "..rrrrrrrrrrrr..",
    "..rrrrrrrrrrrr..",
    "..kwwwwwwwwwwk..",
    "..kwkwkwkwkwwk..",
    "..kwwwwwwwwwwk..",
    "..kwkwkwkwkwwk..",
    "..kwwwwwwwwwwk..",
    "..kwkwkwkwkwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
    "................",
    "................",
    "................",
]
MEAL = [
    "................",
    "................",
    "................",
    ".....gggggg.....",
    "...gg......gg...",
    "..g..wwwwww..g..",
    "..g.wwwwwwww.g..",
    ".g.wwwwwwwwww.g.",
    ".g.wwwwwwwwww.g.",
    "..g.wwwwwwww.g..",
    "..g..wwwwww..g..",
    "...gg......gg...",
    ".....gggggg.....",
    "................",
    "................",
    "................",
]
PLAN = overlay(DAY, [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..........ppppp.",
    "..........p...p.",
    "..........p...p.",
    "..........p...p.",
    "..........ppppp.",
    "................",
    "................",
    "................",
])
NOTE = [
    "................",
    "..yyyyyyyyyy....",
    "..ykkkkkkkkyy...",
    "..yyyyyyyyyyyy..",
    "..ykkkkkkkkkky..",
    "..yyyyyyyyyyyy..",
    "..ykkkkkkkyyyy..",
    "..yyyyyyyyyyyy..",
    "..ykkkkkkkkkky..",
    "..yyyyyyyyyyyy..",
    "..ykkkkkyyyyyy..",
    "..yyyyyyyyyyyy..",
    "................",
    "................",
    "................",
    "................",
]
CLOCK = [
    "................",
    ".....kkkkkk.....",
    "...kkwwwwwwkk...",
    "..kwwwwkwwwwwk..",
    "..kwwwwkwwwwwk..",
    ".kwwwwwkwwwwwwk.",
    ".kwwwwwkwwwwwwk.",
    ".kwwwwwkkkkkwwk.",
    ".kwwwwwwwwwwwwk.",
    ".kwwwwwwwwwwwwk.",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "...kkwwwwwwkk...",
    ".....kkkkkk.....",
    "................",
    "................",
]
PEOPLE = [
    "................",
    "....kk....kk....",
    "...kkkk..kkkk...",
    "...kkkk..kkkk...",
    "....kk....kk....",
    "................",
    "..kkkkkkkkkkkk..",
    ".kkkkkkkkkkkkkk.",
    ".kkkkkkkkkkkkkk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
]
PICTURE = [
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kccccccccccyyk.",
    ".kccccccccccyyk.",
    ".kcccccccccccck.",
    ".kccccccGccccck.",
    ".kcccccGGGcccck.",
    ".kccccGGGGGGcck.",
    ".kcccGGGGGGGGck.",
    ".kccGGGGGGGGGGk.",
    ".kGGGGGGGGGGGGk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
    "................",
    "................",
]


def greyed(picture):
    """The picture as a disabled control shows it: every ink in grey."""
    return [''.join('g' if ch not in '.w' else ch for ch in row) for row in picture]


# Ids 10600 to 10617, in order. The kind column draws 10600, 10601, 10604, 10607, 10616 and
# 10617; the others are the related pictures the tables load with them.
ICONS = [
    (10600, "text line", TEXT),
    (10601, "ingredient line without nutrition link", INGREDIENT),
    (10602, "ingredient line, disabled", greyed(INGREDIENT)),
    (10603, "text line, disabled", greyed(TEXT)),
    (10604, "recipe line", RECIPE),
    (10605, "recipe line, disabled", greyed(RECIPE)),
    (10606, "recipe line whose recipe is missing", overlay(RECIPE, CROSS)),
    (10607, "subtitle line", SUBTITLE),
    (10608, "subtitle line, disabled", greyed(SUBTITLE)),
    (10609, "day", DAY),
    (10610, "meal", MEAL),
    (10611, "meal plan", PLAN),
    (10612, "notes", NOTE),
    (10613, "time of a meal", CLOCK),
    (10614, "servings", PEOPLE),
    (10615, "picture of a menu", PICTURE),
    (10616, "ingredient line with a nutrition link", overlay(INGREDIENT, LINK)),
    (10617, "ingredient line whose nutrition function was removed", overlay(INGREDIENT, CROSS)),
]

ARROW = [
    "..........",
    ".g........",
    ".gg.......",
    ".ggg......",
    ".gggg.....",
    ".ggggg....",
    ".gggg.....",
    ".ggg......",
    ".gg.......",
    ".g........",
    "..........",
]

DARK_ARROW = [row.replace('g', 'k') for row in ARROW]

# Shown instead of a stored picture that does not decode: a frame with a red cross.
UNREADABLE_PICTURE = [
    "........................",
    ".kkkkkkkkkkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwwwwwwwwwk.",
    ".kwrrwwwwwwwwwwwwwwrrwk.",
    ".kwwrrwwwwwwwwwwwwrrwwk.",
    ".kwwwrrwwwwwwwwwwrrwwwk.",
    ".kwwwwrrwwwwwwwwrrwwwwk.",
    ".kwwwwwrrwwwwwwrrwwwwwk.",
    ".kwwwwwwrrwwwwrrwwwwwwk.",
    ".kwwwwwwwrrwwrrwwwwwwwk.",
    ".kwwwwwwwwrrrrwwwwwwwwk.",
    ".kwwwwwwwwrrrrwwwwwwwwk.",
    ".kwwwwwwwrrwwrrwwwwwwwk.",
    ".kwwwwwwrrwwwwrrwwwwwwk.",
    ".kwwwwwrrwwwwwwrrwwwwwk.",
    ".kwwwwrrwwwwwwwwrrwwwwk.",
    ".kwwwrrwwwwwwwwwwrrwwwk.",
    ".kwwrrwwwwwwwwwwwwrrwwk.",
    ".kwrrwwwwwwwwwwwwwwrrwk.",
    ".kwwwwwwwwwwwwwwwwwwwwk.",
    ".kkkkkkkkkkkkkkkkkkkkkk.",
    "........................",
]

# Shown for a video link without a path: a strip of film with an empty frame.
NO_VIDEO_PICTURE = [
    "........................",
    ".kkkkkkkkkkkkkkkkkkkkkk.",
    ".kwkkwkkwkkwkkwkkwkkwkk.",
    ".kkkkkkkkkkkkkkkkkkkkkk.",
    ".kkggggggggggggggggggkk.",
    ".kkgwwwwwwwwwwwwwwwwgkk.",
    ".kkgwwwwwwwkkwwwwwwwgkk.",
    ".kkgwwwwwwkwwkwwwwwwgkk.",
    ".kkgwwwwwwwwwkwwwwwwgkk.",
    ".kkgwwwwwwwwkwwwwwwwgkk.",
    ".kkgwwwwwwwkwwwwwwwwgkk.",
    ".kkgwwwwwwwkwwwwwwwwgkk.",
    ".kkgwwwwwwwwwwwwwwwwgkk.",
    ".kkgwwwwwwwkwwwwwwwwgkk.",
    ".kkgwwwwwwwwwwwwwwwwgkk.",
    ".kkggggggggggggggggggkk.",
    ".kkkkkkkkkkkkkkkkkkkkkk.",
    ".kwkkwkkwkkwkkwkkwkkwkk.",
    ".kkkkkkkkkkkkkkkkkkkkkk.",
    "........................",
]


# The calendars' buttons: 26 x 26 pictures, four per button (up, down, focused, disabled).
# The meal-plan editor's pictures beside its column captions: a plate between a fork and a
# knife (the meals and their lines), two people (the servings).
PLATE = [
    "................",
    "................",
    ".k.k.........k..",
    ".k.k..gggg..kk..",
    ".k.k.gwwwwg.kk..",
    ".kkkgwwwwwwgkk..",
    "..k.gwwccwwgkk..",
    "..k.gwcccwwgkk..",
    "..k.gwwccwwg.k..",
    "..k.gwwwwwwg.k..",
    "..k..gwwwwg..k..",
    "..k...gggg...k..",
    "..k..........k..",
    "..k..........k..",
    "................",
    "................",
]
PEOPLE = [
    "................",
    "................",
    "...bb.....oo....",
    "..bbbb...oooo...",
    "..bbbb...oooo...",
    "...bb.....oo....",
    "................",
    "..bbbb...oooo...",
    ".bbbbbb.oooooo..",
    ".bbbbbb.oooooo..",
    ".bbbbbb.oooooo..",
    ".bbbbbb.oooooo..",
    "................",
    "................",
    "................",
    "................",
]
WEEK_VIEW_PICTURES = [
    (10618, 'plate between a fork and a knife, beside the lines\' caption', PLATE),
    (10619, 'two people, beside the servings\' caption', PEOPLE),
]


BUTTON_SIZE = 26


def blank(size=BUTTON_SIZE):
    return [['.'] * size for _ in range(size)]


def button_face(ink):
    """A rounded button of paper with a grey edge; `ink` is drawn on it."""
    grid = blank()
    last = BUTTON_SIZE - 1
    for y in range(BUTTON_SIZE):
        for x in range(BUTTON_SIZE):
            corner = (x in (0, last)) and (y in (0, last))
            if corner:
                continue
            edge = x in (0, last) or y in (0, last)
            grid[y][x] = 'g' if edge else 'w'
    for y, row in enumerate(ink):
        for x, ch in enumerate(row):
            if ch != '.':
                grid[y][x] = ch
    return [''.join(row) for row in grid]


def arrow(points_left, double):
    """One or two filled triangles pointing left or right, centred on the face."""
    ink = blank()
    heads = [9, 15] if double else [12]
    for head in heads:
        for step in range(6):
            for y in range(13 - step, 14 + step):
                x = head + step if points_left else head - step
                ink[y][x] = 'k'
    return ink


def calendar_page(marked_rows, marked_cols):
    """A calendar page: a blue top bar and a grid of days, with some cells marked in red."""
    ink = blank()
    for x in range(5, 21):
        for y in range(5, 8):
            ink[y][x] = 'b'
    for row in range(4):
        for col in range(5):
            colour = 'r' if row in marked_rows and col in marked_cols else 'c'
            for dy in range(2):
                for dx in range(2):
                    ink[9 + row * 3 + dy][6 + col * 3 + dx] = colour
    return ink


def button_states(ink):
    """Up, down (pressed: darker paper, the ink a pixel down and right), focused (a blue
    edge), disabled (grey)."""
    up = button_face(ink)
    shifted = [['.'] * BUTTON_SIZE] + [row[:] for row in ink[:-1]]
    shifted = [['.'] + row[:-1] for row in shifted]
    down = [row.replace('w', 'd') for row in button_face(shifted)]
    focused = [row.replace('g', 'b') for row in up]
    disabled = [''.join(ch if ch in '.wg' else 'g' for ch in row) for row in up]
    return [up, down, focused, disabled]


STATES = ['up', 'down', 'focused', 'disabled']
CALENDAR_BUTTONS = [
    (10700, 'single left arrow', arrow(True, False)),
    (10704, 'single right arrow', arrow(False, False)),
    (10708, 'double left arrow', arrow(True, True)),
    (10712, 'double right arrow', arrow(False, True)),
    (10716, 'calendar page with one day marked', calendar_page([1], [2])),
    (10720, 'month grid', calendar_page([], [])),
    (10724, 'calendar with one week marked', calendar_page([2], range(5))),
]
CALENDAR_PICTURES = [(first + i, '%s, %s' % (what, STATES[i]), picture)
                     for first, what, ink in CALENDAR_BUTTONS
                     for i, picture in enumerate(button_states(ink))]


def png(picture):
    height = len(picture)
    width = len(picture[0])
    assert all(len(row) == width for row in picture), picture
    raw = b''.join(b'\x00' + b''.join(bytes(PALETTE[ch]) for ch in row) for row in picture)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
            chunk(b'IEND', b''))


def array(data, indent='    '):
    lines = []
    for i in range(0, len(data), 16):
        lines.append(indent + ', '.join('0x%02X' % b for b in data[i:i + 16]) + ',')
    return '\n'.join(lines)


def write_plugin_pictures(path, about, header, function, pictures):
    """Writes plug-in pictures: `about` the file's first comment lines, `header` the resource
    header it includes, `function` the function that adds `pictures` (id, what, drawing)."""
    out = ['// Generated by resources/make_table_icons.py: ' + about[0]] + ['// ' + line for line in about[1:]]
    out += ['#include <cstdint>',
            '#include <vector>',
            '',
            '#include "host/ui/resources/RZResourceModule.h"',
            '#include "%s"' % header,
            '',
            'void %s(RZResourceModule& module) {' % function]
    for ident, what, picture in pictures:
        out.append('  // %s.' % (what[0].upper() + what[1:]))
        out.append('  module.AddPicture("IMGE", %d, std::vector<std::uint8_t>{' % ident)
        out.append(array(png(picture), '      '))
        out.append('  });')
    out.append('}')
    open(path, 'w').write('\n'.join(out) + '\n')


def write_icons(path):
    write_plugin_pictures(path, ['the kind icons of the editable tables',
                                 '(10600 to 10617), PNG pictures of 16 x 16 pixels. Edit the drawings there, not here.'],
                          'resources/TableBaseResources.h', 'AddTableBaseIcons', ICONS)


def write_calendar_pictures(path):
    write_plugin_pictures(path, ['the calendars\' step buttons and the week',
                                 'and month switch (10700 to 10727), PNG pictures of 26 x 26 pixels, four per button.',
                                 'Edit the drawings there, not here.'],
                          'resources/CalendarResources.h', 'AddCalendarPictures', CALENDAR_PICTURES)


def write_week_view_pictures(path):
    write_plugin_pictures(path, ['the pictures beside the meal-plan',
                                 'editor\'s column captions (10618, 10619), PNG pictures of 16 x 16 pixels. Edit the',
                                 'drawings there, not here.'],
                          'resources/WeekViewResources.h', 'AddWeekViewPictures', WEEK_VIEW_PICTURES)


def write_host_pictures(path, about, pictures):
    """Writes host pictures that join the host's resources when the library loads.

    `pictures` holds (key, what, drawing): a number or a name as the picture's key.
    """
    out = ['// Generated by resources/make_table_icons.py, which holds the drawings.',
           '// %s; each joins the host\'s resources when the library loads.' % about,
           '#include <cstdint>',
           '#include <vector>',
           '',
           '#include "host/ui/resources/RZHostResources.h"',
           '',
           'namespace {',
           '',
           '[[maybe_unused]] const bool registered = [] {',
           '  RZResourceModule& host = RZHostResources::GetModule();']
    for key, what, picture in pictures:
        out.append('  // %s.' % what)
        if isinstance(key, int):
            out.append('  host.AddPicture("IMGE", %d, std::vector<std::uint8_t>{' % key)
        else:
            out.append('  host.AddNamedPicture("IMGE", "%s", std::vector<std::uint8_t>{' % key)
        out.append(array(png(picture), '      '))
        out.append('  });')
    out += ['  return true;', '}();', '', '}  // namespace']
    open(path, 'w').write('\n'.join(out) + '\n')


if __name__ == '__main__':
    write_icons('resources/TableBaseIcons.cpp')
    write_calendar_pictures('resources/CalendarPictures.cpp')
    write_week_view_pictures('resources/WeekViewPictures.cpp')
    write_host_pictures('host/ui/grid/RZTablePictures.cpp', "The host's picture of the tables' pop-up column",
                        [('popupmenuarrow_lite_right', "The light right-pointing arrow of a row's menu", ARROW)])
    write_host_pictures('host/ui/controls/RZMediaPictures.cpp', "The host's pictures of the media player and its menu button",
                        [('popupmenuarrow_drk_right', 'The dark right-pointing arrow of a picture-menu button', DARK_ARROW),
                         (11341, 'Placeholder of a stored picture that does not decode', UNREADABLE_PICTURE),
                         (11343, 'Placeholder of a video link without a path', NO_VIDEO_PICTURE)])
