#!/usr/bin/python3
"""Reads the running program as a screen reader does: from this separate
process, over the accessibility bus (AT-SPI through libatspi).

Run inside a private session bus (dbus-run-session); starts its own X server
on a free display, the accessibility bus and the program, and stops them all
at the end. Usage: atspi_reader.py PROGRAM
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Action names are read the way libatspi 2.46 still offers.
warnings.filterwarnings("ignore", category=DeprecationWarning)

WAIT = 20.0  # seconds any one thing may take to appear
WHOLE_RUN = 420  # seconds for everything, then the run is cut off


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds=0.0):
    """Lets libatspi take in what arrived on the bus (events, replies)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, describe, timeout=WAIT):
    end = time.monotonic() + timeout
    while True:
        pump()
        value = what()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + describe)
        time.sleep(0.005)


# --- the processes: X server, accessibility bus, program ---------------------


class Session:
    def __init__(self, program):
        self.program = program
        self.processes = []
        self.scratch = tempfile.mkdtemp(prefix="numerilo-atspi-")
        self.opened = os.path.join(self.scratch, "opened.txt")

    def start(self, argv, env=None, pass_fds=()):
        process = subprocess.Popen(
            argv, env=env, stdin=subprocess.DEVNULL, start_new_session=True, pass_fds=pass_fds
        )
        self.processes.append(process)
        return process

    def start_all(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise Failure("no session bus: run this under dbus-run-session")
        # The X server picks a free display itself and names it once it
        # takes connections. It must not reset when its last client leaves:
        # the bus launcher connects and leaves, and a program connecting
        # during the reset is refused.
        reading, writing = os.pipe()
        self.start(["Xvfb", "-displayfd", str(writing), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(writing,))
        os.close(writing)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(reading, 16)
            check(chunk, "the X server did not start")
            number += chunk
        os.close(reading)
        os.environ["DISPLAY"] = ":" + number.decode().strip()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for(self.a11y_bus_ready, "the accessibility bus")

        # The links go to the desktop through xdg-open; this one writes down
        # what it was given instead of starting a browser or mail program.
        tools = os.path.join(self.scratch, "bin")
        os.mkdir(tools)
        opener = os.path.join(tools, "xdg-open")
        with open(opener, "w") as script:
            script.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % self.opened)
        os.chmod(opener, 0o755)

        env = dict(os.environ)
        env.update(
            {
                "QT_QPA_PLATFORM": "xcb",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_ACCESSIBILITY": "1",
                "LANG": "ru_RU.UTF-8",
                "LC_ALL": "ru_RU.UTF-8",
                "LANGUAGE": "ru",
                "PATH": tools + os.pathsep + env.get("PATH", ""),
                "XDG_RUNTIME_DIR": self.scratch,
                # Its notebook and settings stay in the session's folder.
                "XDG_DATA_HOME": os.path.join(self.scratch, "data"),
                "XDG_CONFIG_HOME": os.path.join(self.scratch, "config"),
            }
        )
        self.app_process = self.start([self.program], env)

    @staticmethod
    def a11y_bus_ready():
        # Asked without activating it: the launcher started above answers.
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.a11y.Bus"],
            capture_output=True, text=True, timeout=10,
        )
        return "boolean true" in result.stdout

    def opened_items(self):
        if not os.path.exists(self.opened):
            return []
        with open(self.opened) as lines:
            return [line.strip() for line in lines]

    def stop_all(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)


# --- reading the tree ---------------------------------------------------------


def name_of(node):
    node.clear_cache()
    return node.get_name()


def states(node):
    node.clear_cache()
    return node.get_state_set()


# A widget's interfaces are those of its kind, fixed for its life.
INTERFACES = {}


def offers(node, interface):
    if node not in INTERFACES:
        INTERFACES[node] = node.get_interfaces()
    return interface in INTERFACES[node]


def is_showing(node):
    return states(node).contains(Atspi.StateType.SHOWING)


def is_sensitive(node):
    return states(node).contains(Atspi.StateType.SENSITIVE)


def role_of(node):
    """The node's role; None once it has gone."""
    try:
        return node.get_role()
    except GLib.Error:
        return None


# Roles and children of each node read so far. A widget keeps its role, and
# a window's widgets are all made when it is, so below the application the
# tree keeps its shape: it is read once, and only what shows (and names and
# texts) is asked again each time. Windows come and go, so the application's
# own children are read afresh.
ROLES = {}
CHILDREN = {}


def cached_role(node):
    if node not in ROLES:
        ROLES[node] = node.get_role()
    return ROLES[node]


def children_of(node, role):
    if role != Atspi.Role.APPLICATION and node in CHILDREN:
        return CHILDREN[node]
    children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
    CHILDREN[node] = children
    return children


def walk(node, showing_only):
    """Every node under `node`, leaving out hidden subtrees if asked, and
    those that went away while being read (a closing window's)."""
    return [found for found, _role in walk_with_roles(node, showing_only)]


def walk_with_roles(node, showing_only):
    """walk(), each node with its role."""
    found = []
    stack = [node]
    while stack:
        current = stack.pop()
        try:
            role = cached_role(current)
            children = children_of(current, role)
        except GLib.Error:
            continue
        found.append((current, role))
        for child in children:
            try:
                if child is None or (showing_only and not is_showing(child)):
                    continue
            except GLib.Error:
                continue
            stack.append(child)
    return found


TEXT_ROLES = (Atspi.Role.TEXT, Atspi.Role.ENTRY)


# What shows under a node, as last read. Asking every node whether it shows is
# most of a walk's cost, and nothing appears or goes but by an action of this
# reader, so a reading serves until the next action. A search that does not
# find exactly what it looks for reads afresh before it concludes, since the
# program may have acted on the last action only after the reading.
SHOWN = {}


def shown_under(root, fresh=False):
    if fresh or root not in SHOWN:
        SHOWN[root] = walk_with_roles(root, True)
    return SHOWN[root]


def search_shown(root, select, is_answer):
    """select() over what shows under `root`, read afresh unless the last
    reading gives an answer."""
    found = select(shown_under(root))
    if not is_answer(found):
        found = select(shown_under(root, fresh=True))
    return found


def find(root, role, name=None, starts=None, showing_only=True):
    """The one node of `role` (or of one of the roles) whose name is `name`
    (or starts with `starts`)."""
    roles = role if isinstance(role, tuple) else (role,)

    def matching(nodes):
        matches = []
        for node, node_role in nodes:
            if node_role not in roles:
                continue
            text = name_of(node)
            if (name is None or text == name) and (starts is None or text.startswith(starts)):
                matches.append(node)
        return matches

    if showing_only:
        matches = search_shown(root, matching, lambda found: len(found) == 1)
    else:
        matches = matching(walk_with_roles(root, False))
    check(len(matches) == 1, "%d nodes of role %s named %r" % (
        len(matches), roles[0].value_nick, name if starts is None else starts + "…"))
    return matches[0]


def do_action(node, *names, shows_or_hides=True):
    """The first of the named actions `node` offers. One that cannot show or
    hide anything (ticking a box) keeps the last reading of what shows."""
    check(offers(node, "Action"), "%r has no actions" % name_of(node))
    offered = [node.get_action_name(i) for i in range(node.get_n_actions())]
    for index, offered_name in enumerate(offered):
        if offered_name in names:
            check(node.do_action(index), "%s of %r failed" % (offered_name, name_of(node)))
            if shows_or_hides:
                SHOWN.clear()
            return
    raise Failure("%r offers %s, not %s" % (name_of(node), offered, names))


def type_into(node, text):
    check(offers(node, "EditableText"), "%r cannot be typed into" % name_of(node))
    node.set_text_contents(text)
    wait_for(lambda: text_of(node) == text, "%r to read %r" % (name_of(node), text))


def text_of(node):
    if not offers(node, "Text"):
        return None
    return node.get_text(0, node.get_character_count())


# --- events -------------------------------------------------------------------


class Announcements:
    """Name and text changes announced on the bus, with their sources."""

    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self.heard)
        for kind in ("object:property-change:accessible-name", "object:text-changed"):
            self.listener.register(kind)

    def heard(self, event):
        data = event.any_data if isinstance(event.any_data, str) else None
        self.seen.append((event.type, event.source, data))

    def clear(self):
        pump()
        self.seen = []

    def of(self, node, kind):
        return [data for (event_type, source, data) in self.seen
                if source == node and event_type.startswith(kind)]

    def expect(self, node, inserted_text=None):
        """`node` announced a new name, and new text when it has some."""
        wait_for(lambda: self.of(node, "object:property-change:accessible-name"),
                 "a name change announced by %r" % name_of(node))
        if inserted_text:
            wait_for(lambda: inserted_text in self.of(node, "object:text-changed:insert"),
                     "%r announced as inserted into %r" % (inserted_text, name_of(node)))


# --- the program --------------------------------------------------------------


class Program:
    def __init__(self, session):
        self.session = session
        desktop = Atspi.get_desktop(0)

        def application():
            for index in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(index)
                if app is not None and app.get_process_id() == session.app_process.pid:
                    return app
            return None

        self.app = wait_for(application, "the program on the accessibility bus")
        self.window = wait_for(
            lambda: next((w for w, role in walk_with_roles(self.app, True)
                          if role == Atspi.Role.FRAME and name_of(w) == "Numerilo"), None),
            "the main window")

    def find(self, role, name=None, **options):
        return find(self.window, role, name, **options)

    def select_page(self, *tabs):
        for tab in tabs:
            node = self.find(Atspi.Role.PAGE_TAB, tab)
            do_action(node, "Press", "Нажать")
            tab_list = node.get_parent()
            # The tab list is named after its current tab.
            wait_for(lambda: name_of(tab_list) == tab, "the tab %r to be selected" % tab)

    def arm(self, check_box_name):
        box = self.find(Atspi.Role.CHECK_BOX, check_box_name)
        do_action(box, "Toggle", "Переключить", shows_or_hides=False)
        wait_for(lambda: states(box).contains(Atspi.StateType.CHECKED),
                 "%r to be ticked" % check_box_name)

    def box(self, name):
        """An input box, found by its name."""
        return self.find(TEXT_ROLES, name)

    def result(self, role_words, required=True):
        """A result label or box on show: readable as text, and named by its
        role alone or by its role and its result."""
        def named(nodes):
            found = []
            for node, role in nodes:
                if role not in (Atspi.Role.LABEL,) + TEXT_ROLES:
                    continue
                name = name_of(node)
                if ((name == role_words or name.startswith(role_words + ": "))
                        and offers(node, "Text")):
                    found.append(node)
            return found

        found = search_shown(self.window, named, lambda found: len(found) == 1)
        if not found and not required:
            return None
        check(len(found) == 1, "%d results named %r" % (len(found), role_words))
        return found[0]

    def compute(self, button_name):
        do_action(self.find(Atspi.Role.PUSH_BUTTON, button_name), "Press", "Нажать")

    def menu(self, item):
        """Chooses a menu command through its action, the menu left closed."""
        bar = self.find(Atspi.Role.MENU_BAR)
        do_action(find(bar, Atspi.Role.MENU_ITEM, item, showing_only=False), "Press", "Нажать")


# --- scenarios -----------------------------------------------------------------

# Per page: the tabs that bring it up, the check boxes that arm it, what is
# typed where, the buttons pressed, and how each result is then spoken.
PAGES = [
    ("quadratic equation", ["Квадратное уравнение"],
     ["Включить ввод: квадратное уравнение"],
     [("Коэффициент a", "1"), ("Коэффициент b", "-3"), ("Коэффициент c", "2")],
     ["Решить квадратное уравнение"],
     ["Дискриминант: D=-3*-3-4*1*2=1", "Первый корень: x1=(--3+1)/2*1=2",
      "Второй корень: x2=(--3-1)/2*1=1"]),
    ("power", ["Возведение в степень"], ["Включить ввод: возведение в степень"],
     [("Основание A", "2"), ("Показатель степени n", "10")],
     ["Возвести A в степень n"], ["A в степени n: 1024"]),
    ("roman numerals", ["Преобразование"], [],
     [("Число арабскими цифрами", "1987")],
     ["Перевести число в римские цифры"], ["Число римскими цифрами: MCMLXXXVII"]),
    ("triangle", ["Планиметрия", "Треугольник"],
     ["Включить ввод: прямоугольный треугольник",
      "Включить ввод: равносторонний треугольник"],
     [("Катет a", "3"), ("Катет b", "4"),
      ("Сторона a равностороннего треугольника", "2")],
     ["Вычислить площадь прямоугольного треугольника",
      "Вычислить гипотенузу по теореме Пифагора",
      "Вычислить площадь равностороннего треугольника",
      "Вычислить высоту равностороннего треугольника"],
     ["Площадь прямоугольного треугольника: S = (3*4)/2 = 6",
      "Гипотенуза прямоугольного треугольника: c = Корень(3*3+4*4)= 5",
      "Площадь равностороннего треугольника: S = (2*2*1,732)/4 = 1,73205080756888",
      "Высота равностороннего треугольника: H = (2*1,732)/2 = 1,73205080756888"]),
    ("trapezoid", ["Планиметрия", "Трапеция"], ["Включить ввод: площадь трапеции"],
     [("Основание a", "3"), ("Основание b", "5"), ("Высота h", "2")],
     ["Вычислить площадь трапеции"], ["Площадь трапеции: S = ((3+5)/2)*2=8"]),
    ("triangle and circle", ["Планиметрия", "Треугольник и круг"],
     ["Включить ввод: площадь по формуле Герона",
      "Включить ввод: площадь по двум сторонам и углу",
      "Включить ввод: площадь по стороне и высоте", "Включить ввод: полупериметр"],
     [("Сторона a", "3"), ("Сторона b", "4"), ("Сторона c", "5"),
      ("Высота h, проведённая к стороне a", "4"),
      ("Угол C между сторонами a и b, в градусах", "90"),
      ("Радиус R описанной окружности", "2,5"), ("Радиус r вписанной окружности", "1")],
     ["Вычислить площадь S1 по стороне и высоте",
      "Вычислить площадь S2 по двум сторонам и углу между ними",
      "Вычислить площадь S3 по формуле Герона", "Вычислить полупериметр p",
      "Вычислить площадь треугольника через радиус описанной окружности",
      "Вычислить площадь треугольника через радиус вписанной окружности"],
     ["Площадь S1 по стороне и высоте: 6",
      "Площадь S2 по двум сторонам и углу между ними: 6",
      "Площадь S3 по формуле Герона: 6", "Полупериметр p: 6",
      "Площадь треугольника через радиус описанной окружности: S = 6",
      "Площадь треугольника через радиус вписанной окружности: S = 6"]),
    ("circle and ring", ["Планиметрия", "Круг и кольцо"], [],
     [("Радиус круга R", "1"), ("Внешний радиус кольца R", "2"),
      ("Внутренний радиус кольца r", "1")],
     ["Вычислить площадь и длину круга", "Вычислить площадь кольца"],
     ["Площадь круга: S = 3,14159265358979", "Длина круга: L = 6,28318530717959",
      "Площадь кольца: S = 9,42477796076938"]),
    ("cone", ["Планиметрия", "Конус"], [],
     [("Площадь основания конуса S", "3"), ("Высота конуса h", "2"),
      ("Радиус основания прямого кругового конуса r", "3"),
      ("Высота прямого кругового конуса h", "4"),
      ("Радиус одного основания срезанного конуса r", "1"),
      ("Радиус другого основания срезанного конуса R", "2"),
      ("Высота срезанного конуса h", "3"), ("Образующая срезанного конуса a", "2")],
     ["Вычислить объём конуса",
      "Вычислить объём и площадь боковой поверхности прямого кругового конуса",
      "Вычислить объём срезанного конуса",
      "Вычислить площадь боковой поверхности срезанного конуса"],
     ["Объём конуса: V= 2", "Объём прямого кругового конуса: V = 37,6991118430775",
      "Площадь боковой поверхности прямого кругового конуса: S = 47,1238898038469",
      "Объём срезанного конуса: V = 21,9911485751286",
      "Площадь боковой поверхности срезанного конуса: S = 18,8495559215388"]),
    ("trigonometric values", ["Планиметрия", "Cos, Sin,..."], [],
     [("Угол в градусах", "30")], ["Вычислить значение выбранной функции угла"],
     ["Значение функции угла: 0.5000"]),
]


def every_page_speaks_its_results(program, heard):
    # Every page the program has is read here: a new one needs its row.
    tabs_shown = {name_of(node) for node, role in walk_with_roles(program.window, False)
                  if role == Atspi.Role.PAGE_TAB}
    holders = {tabs[0] for _page, tabs, *_ in PAGES if len(tabs) > 1}
    read = {tabs[-1] for _page, tabs, *_ in PAGES}
    check(tabs_shown - holders == read,
          "pages without a row here: %s" % sorted(tabs_shown - holders - read))
    for page, tabs, check_boxes, inputs, buttons, spoken in PAGES:
        program.select_page(*tabs)
        for expected in spoken:
            role_words = expected.partition(": ")[0]
            # The power page shows its result row only from its first run.
            node = program.result(role_words, required=page != "power")
            check(node is None or name_of(node) == role_words,
                  "%s: %r speaks %r before any run" % (page, role_words, node and name_of(node)))
        first_input = program.box(inputs[0][0])
        check(not check_boxes or not is_sensitive(first_input),
              "%s: %r is armed before its check box is ticked" % (page, inputs[0][0]))
        for name in check_boxes:
            program.arm(name)
        wait_for(lambda: is_sensitive(first_input), "%s: the inputs to be armed" % page)
        if page == "trigonometric values":
            do_action(program.find(Atspi.Role.RADIO_BUTTON, "Sin"), "Press", "Toggle", "Check",
                      shows_or_hides=False)
        for box, text in inputs:
            node = program.box(box)
            type_into(node, text)
            # Also shows that the program sends text changes by now: it learns
            # of this reader's listeners over the bus, some time after start.
            wait_for(lambda: text in heard.of(node, "object:text-changed:insert"),
                     "%r announced as typed into %r" % (text, name_of(node)))
        heard.clear()
        for button in buttons:
            program.compute(button)
        for expected in spoken:
            role_words, _, shown = expected.partition(": ")
            node = wait_for(lambda: program.result(role_words, required=False),
                            "%s: %r on show" % (page, role_words))
            wait_for(lambda: name_of(node) == expected,
                     "%s: %r (it speaks %r)" % (page, expected, name_of(node)))
            check(text_of(node) == shown,
                  "%s: %r reads %r as its text" % (page, role_words, text_of(node)))
            heard.expect(node, shown)
        print("ok - %s: %s" % (page, " | ".join(spoken)))


def buttons_say_what_they_compute(program):
    for page, tabs, *_ in PAGES:
        program.select_page(*tabs)
        names = [name_of(node) for node, role in walk_with_roles(program.window, True)
                 if role == Atspi.Role.PUSH_BUTTON]
        check(len(names) == len(set(names)), "%s: buttons named alike: %s" % (page, names))
        for name in names:
            check(len(name) > 8 and not name.isascii(), "%s: a button named %r" % (page, name))
    print("ok - every page's buttons have names of their own")


def refresh_leaves_result_boxes_silent(program, heard):
    heard.clear()
    program.menu("Обновить")
    for tabs, role_words in ((["Возведение в степень"], "A в степени n"),
                             (["Преобразование"], "Число римскими цифрами"),
                             (["Планиметрия", "Cos, Sin,..."], "Значение функции угла")):
        program.select_page(*tabs)
        node = program.result(role_words)
        wait_for(lambda: name_of(node) == role_words,
                 "%r to speak as empty (it speaks %r)" % (role_words, name_of(node)))
        check(text_of(node) == "", "%r still holds %r" % (role_words, text_of(node)))
        wait_for(lambda: heard.of(node, "object:text-changed:delete"),
                 "%r to announce its emptying" % role_words)
    print("ok - \"Обновить\" empties the result boxes, which then speak their role alone")


def failed_run_keeps_speech_and_display_alike(program, heard):
    program.select_page("Квадратное уравнение")
    type_into(program.box("Коэффициент a"), "1")
    type_into(program.box("Коэффициент b"), "0")
    type_into(program.box("Коэффициент c"), "1")
    heard.clear()
    program.compute("Решить квадратное уравнение")
    discriminant = program.result("Дискриминант")
    wait_for(lambda: name_of(discriminant) == "Дискриминант: D = -4       Меньше ноля",
             "the negative discriminant (it speaks %r)" % name_of(discriminant))
    for role_words in ("Первый корень", "Второй корень"):
        node = program.result(role_words)
        wait_for(lambda: name_of(node) == role_words,
                 "%r to be emptied (it speaks %r)" % (role_words, name_of(node)))
        heard.expect(node)

    # An unreadable input: the error box is read and closed over the bus,
    # and every result still speaks what it shows.
    type_into(program.box("Коэффициент a"), "")
    program.compute("Решить квадратное уравнение")
    def error_box():
        return next((node for node in walk(program.app, True)
                     if role_of(node) in (Atspi.Role.ALERT, Atspi.Role.DIALOG)), None)

    alert = wait_for(error_box, "the error box")
    texts = [name_of(node) for node in walk(alert, True)]
    check("'' is not a valid floating point value." in texts,
          "the error box reads %s" % texts)
    buttons = [node for node, role in walk_with_roles(alert, True)
               if role == Atspi.Role.PUSH_BUTTON]
    check(len(buttons) == 1, "the error box has %d buttons" % len(buttons))
    do_action(buttons[0], "Press", "Нажать")
    wait_for(lambda: error_box() is None, "the error box to close")
    check(name_of(discriminant) == "Дискриминант: D = -4       Меньше ноля",
          "after the error the discriminant speaks %r" % name_of(discriminant))
    print("ok - a failed run leaves every result speaking what it shows")


def about_window_works_over_the_bus(program, session):
    started = time.monotonic()
    program.menu("О программе")
    # The call came back although the window is open: nothing waits for it.
    about = wait_for(lambda: next((node for node in walk(program.app, True)
                                   if name_of(node) == "О программе..."), None),
                     "the About window")
    print("ok - \"О программе\" returned with the window open (%.1f s)"
          % (time.monotonic() - started))
    picture = find(about, Atspi.Role.IMAGE, starts="Рисунок")
    check(len(name_of(picture)) > 20, "the picture is named %r" % name_of(picture))
    for link_name, item in (("Домашняя страница автора: www.numerilo.org", "numerilo.org"),
                            ("Написать письмо автору: author@numerilo.org", "mailto:author@")):
        link = find(about, Atspi.Role.LINK, link_name)
        check(states(link).contains(Atspi.StateType.FOCUSABLE), "%r takes no focus" % link_name)
        do_action(link, "Press", "Нажать")
        wait_for(lambda: any(item in opened for opened in session.opened_items()),
                 "%r handed to the desktop (got %s)" % (item, session.opened_items()))
    do_action(find(about, Atspi.Role.PUSH_BUTTON, "Ok"), "Press", "Нажать")
    wait_for(lambda: not is_showing(about), "the About window to close")
    print("ok - the About window: picture named, both links pressed, closed by Ok")


def main():
    program_path = sys.argv[1]

    def stop(number, _frame):
        raise Failure("stopped by signal %d" % number)

    # A cut-off run or one stopped from outside still stops what it started.
    def cut_off(_number, _frame):
        raise Failure("the whole run took over %d s" % WHOLE_RUN)

    signal.signal(signal.SIGALRM, cut_off)
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGHUP, stop)
    signal.alarm(WHOLE_RUN)
    session = Session(program_path)
    try:
        session.start_all()
        Atspi.init()
        Atspi.set_timeout(10000, 20000)
        heard = Announcements()
        program = Program(session)
        every_page_speaks_its_results(program, heard)
        buttons_say_what_they_compute(program)
        refresh_leaves_result_boxes_silent(program, heard)
        failed_run_keeps_speech_and_display_alike(program, heard)
        about_window_works_over_the_bus(program, session)
    except Exception:
        traceback.print_exc()
        return 1
    finally:
        signal.alarm(0)
        session.stop_all()
    print("all scenarios passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
