#!/usr/bin/python3
"""The examiner as a screen reader's user meets it, over AT-SPI alone.

Starts the examiner on the sample schema and takes its "Quick check" test: accepts the
licence, finds Start > Quick check by its accessible name, reads each question and the
names of its answer controls from the accessibility tree, chooses answers by giving
the control the focus and pressing Space (generated through AT-SPI), moves on and ends
the test with accessible actions, and reads the score from the tree. No widget is
found in any other way and no mouse coordinate is used.

Run inside with_atspi.sh: usage atspi_test.py PROVEX SCHEMA
"""
import os
import subprocess
import sys
import time

import pyatspi

LIMIT = 60  # seconds any one step may take


class Failure(Exception):
    pass


def wait_for(what, probe, limit=LIMIT):
    """Polls the tree until probe answers something true; the tree changes by events
    of another process, so there is nothing to wait on but the answer itself."""
    deadline = time.monotonic() + limit
    error = None
    while True:
        try:
            found = probe()
        except Exception as e:  # a node went away while it was read: ask again
            found, error = None, e
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for %s%s" % (what, " (%r)" % error if error else ""))
        time.sleep(0.1)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node, depth=0):
    """Every node below node that is showing, depth first."""
    for child in children(node):
        if child is None:
            continue
        yield child
        if depth < 60:
            yield from walk(child, depth + 1)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE)


def find(root, role, name=None, contains=None):
    for node in walk(root):
        if node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if contains is not None and contains not in (node.name or ""):
            continue
        return node
    return None


def find_all(root, role):
    return [node for node in walk(root) if node.getRole() == role]


def press(node):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for wanted in ("press", "click", "activate", "toggle"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise Failure("no press action on %s (%s)" % (node.name, names))


def text_of(node):
    """What a screen reader reads in node: the names and the texts below it."""
    parts = []
    for each in [node] + list(walk(node)):
        try:
            text = each.queryText()
            parts.append(text.getText(0, -1))
        except NotImplementedError:
            pass
        if each.name:
            parts.append(each.name)
    return " ".join(p.replace("\ufffc", " ") for p in parts)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def document(app, holding):
    """The page whose text holds the words given."""
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and holding in text_of(node):
            return node
    return None


def choose(control):
    """As a screen reader's user does: focus on the control, then Space."""
    control.queryComponent().grabFocus()
    wait_for("focus on " + control.name, lambda: control.getState().contains(pyatspi.STATE_FOCUSED))
    pyatspi.Registry.generateKeyboardEvent(0x20, None, pyatspi.KEY_SYM)
    wait_for(control.name + " checked", lambda: control.getState().contains(pyatspi.STATE_CHECKED))


def answer_controls(page, role):
    controls = find_all(page, role)
    names = [c.name for c in controls]
    if not controls or not all(n and n.strip() for n in names):
        return None
    return controls


def run(program, schema):
    env = dict(os.environ)
    child = subprocess.Popen([program, schema], env=env)
    app = None
    try:
        app = wait_for("the examiner on the bus", lambda: application(child.pid))

        # The licence comes first.
        accept = wait_for("the licence's Accept", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Accept"))
        press(accept)

        # Test > Start > Quick check.
        start = wait_for("the Start menu", lambda: find(app, pyatspi.ROLE_MENU, "Start")
                         or find(app, pyatspi.ROLE_MENU_ITEM, "Start"))
        test = wait_for("the Quick check item",
                        lambda: find(start, pyatspi.ROLE_MENU_ITEM, "Quick check"))
        wait_for("Quick check enabled", lambda: test.getState().contains(pyatspi.STATE_ENABLED))
        press(test)

        # Keys go to the window the desktop made active.
        wait_for("the examiner's window active", lambda: any(
            w.getRole() == pyatspi.ROLE_FRAME and w.getState().contains(pyatspi.STATE_ACTIVE)
            for w in children(app)))

        expected = [
            ("Which is the largest ocean on Earth?", pyatspi.ROLE_RADIO_BUTTON,
             ["Atlantic Ocean", "Pacific Ocean", "Indian Ocean", "Arctic Ocean"], "Pacific Ocean"),
            ("What is the capital city of France?", pyatspi.ROLE_ENTRY, None, "Paris"),
            ("which colour stands for water?", pyatspi.ROLE_RADIO_BUTTON,
             ["Blue", "Green", "Brown"], "Blue"),
        ]
        for number, (question, role, answers, choice) in enumerate(expected):
            page = wait_for("the question " + question, lambda: document(app, question))
            if answers:
                controls = wait_for("named answers", lambda: answer_controls(page, role))
                names = sorted(c.name for c in controls)
                for answer in answers:
                    if not any(answer in n for n in names):
                        raise Failure("answer %r is not a control's name: %s" % (answer, names))
                if len(names) != len(answers):
                    raise Failure("answer controls %s, expected %s" % (names, answers))
                choose(next(c for c in controls if choice in c.name))
            else:
                field = wait_for("the answer field", lambda: next(
                    (n for n in walk(page) if n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)
                     and n.getState().contains(pyatspi.STATE_EDITABLE)), None))
                if question not in (field.name or ""):
                    raise Failure("the answer field is named %r" % field.name)
                field.queryComponent().grabFocus()
                wait_for("focus on the field", lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
                pyatspi.Registry.generateKeyboardEvent(0, choice, pyatspi.KEY_STRING)
                wait_for("the typed answer", lambda: field.queryText().getText(0, -1) == choice)
            button = "Next Item" if number + 1 < len(expected) else "End Test"
            press(find(app, pyatspi.ROLE_PUSH_BUTTON, button))

        score = wait_for("the score page", lambda: document(app, "Your Scope:"))
        said = wait_for("the score", lambda: "Pass" in text_of(score) and text_of(score))
        print("score page:", " ".join(said.split()))
        if "Your Scope: 100" not in " ".join(said.split()):
            raise Failure("the score page does not read a full score: " + said)
        bar = find(score, pyatspi.ROLE_IMAGE, contains="Your Score:")
        if bar is None:
            raise Failure("the score bar has no text")
        print("score bar:", bar.name)
    except Failure:
        # What the reader would have found instead.
        for window in children(app) if app else []:
            print("window:", window.getRoleName(), repr(window.name), file=sys.stderr)
        for node in walk(app) if app else []:
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.getState().contains(pyatspi.STATE_SHOWING):
                print("button:", node.name, node.getState().contains(pyatspi.STATE_ENABLED), file=sys.stderr)
            if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
                print("page:", node.childCount, [pyatspi.stateToString(x) for x in node.getState().getStates()],
                      " ".join(text_of(node).split())[:300], file=sys.stderr)
        raise
    finally:
        child.terminate()
        try:
            child.wait(10)
        except subprocess.TimeoutExpired:
            child.kill()


if __name__ == "__main__":
    try:
        run(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
    print("PASS")
