#!/usr/bin/python3
"""Opens a saved document in a headless word processor (LibreOffice, on a profile of
its own) and reports as JSON what a user would meet:

  odt_check.py PROFILE_DIR FILE OPEN_PASSWORD MODIFY_PASSWORD PDF_OUT

  no_password     it opened without a password
  wrong_password  it opened with a wrong password to open
  opened          it opened with OPEN_PASSWORD (empty: none given)
  read_only       ... and was read-only
  edit_wrong      read-only after "Edit Document" answered with a wrong password to modify
  edit_right      read-only after "Edit Document" answered with MODIFY_PASSWORD
  pdf             PDF_OUT written from the opened document
"""
import json
import os
import signal
import subprocess
import sys
import time

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.task import XInteractionHandler

profile, path, open_pw, modify_pw, pdf_out = sys.argv[1:6]
path = os.path.abspath(path)
pipe = "zorve_odt_check_%d" % os.getpid()
office = subprocess.Popen(
    ["soffice", "-env:UserInstallation=" + uno.systemPathToFileUrl(profile), "--headless",
     "--invisible", "--norestore", "--nolockcheck", "--accept=pipe,name=%s;urp;" % pipe],
    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop_office():
    if office.poll() is None:
        office.kill()
        office.wait()


def on_alarm(signum, frame):
    stop_office()
    print(json.dumps({"error": "timed out"}))
    sys.exit(3)


signal.signal(signal.SIGALRM, on_alarm)
signal.alarm(150)


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


class Answers(unohelper.Base, XInteractionHandler):
    """Answers a request for the password to modify (twice at most), cancels the rest."""

    def __init__(self, modify):
        self.modify = modify
        self.asked = 0

    def handle(self, request):
        self.asked += 1
        conts = request.getContinuations()
        if self.modify is not None and self.asked <= 2:
            for c in conts:
                if hasattr(c, "setPasswordToModify"):
                    c.setPasswordToModify(self.modify)
                    c.select()
                    return
        for c in conts:
            if not hasattr(c, "setPassword"):
                c.select()  # abort
                return


def connect():
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    for _ in range(240):
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except Exception:
            time.sleep(0.25)
    raise RuntimeError("the word processor did not start")


def load(desktop, password, modify):
    props = [prop("Hidden", True), prop("InteractionHandler", Answers(modify))]
    if password:
        props.append(prop("Password", password))
    try:
        return desktop.loadComponentFromURL(uno.systemPathToFileUrl(path), "_blank", 0, tuple(props))
    except Exception:
        return None


def read_only_after_edit(ctx, doc):
    helper = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", ctx)
    helper.executeDispatch(doc.getCurrentController().getFrame(), ".uno:EditDoc", "", 0, ())
    return doc.isReadonly()


result = {}
try:
    ctx = connect()
    desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)

    doc = load(desktop, None, None)
    result["no_password"] = doc is not None
    if doc is not None:
        doc.close(True)
    doc = load(desktop, "not-" + open_pw, None)
    result["wrong_password"] = doc is not None
    if doc is not None:
        doc.close(True)

    # The right password must open it; a busy machine can make one load attempt fail.
    for _ in range(3):
        doc = load(desktop, open_pw, "not-" + modify_pw)
        if doc is not None:
            break
        time.sleep(1)
    result["opened"] = doc is not None
    if doc is not None:
        result["read_only"] = doc.isReadonly()
        result["edit_wrong"] = read_only_after_edit(ctx, doc)
        doc.close(True)

        doc = load(desktop, open_pw, modify_pw)
        result["edit_right"] = read_only_after_edit(ctx, doc)
        doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(pdf_out)),
                       (prop("FilterName", "writer_pdf_Export"),))
        result["pdf"] = os.path.exists(pdf_out)
        doc.close(True)
    try:
        desktop.terminate()
    except Exception:
        pass
    try:
        office.wait(timeout=30)
    except subprocess.TimeoutExpired:
        pass
finally:
    stop_office()
print(json.dumps(result))
