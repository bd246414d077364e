"""What the AT-SPI tests share: letting the bus's events arrive, and walking a tree."""

import time

from gi.repository import GLib


def pump(seconds, until=lambda: False):
    """Lets events arrive for this long, or until the condition holds; returns the condition."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until() or time.monotonic() > end:
            return until()
        time.sleep(0.01)


def find_app(pid):
    """The application of this process on the AT-SPI bus once it shows a window, or None."""
    import pyatspi

    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.get_process_id() == pid and a.childCount:
            return a
    return None


def walk(obj):
    """The accessible object and everything under it, depth first."""
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)
