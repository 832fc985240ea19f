/*
 * Builds the JavaScript the browser puts into pages, as templates whose %1, %2 and %3 placeholders
 * are filled with C++ constants quoted by JsString. PageHookScript reports window.status
 * assignments and the load event through console.log, each message starting with one of the two
 * prefixes so the C++ side can pick them out of ordinary console output. ObjectReplacementScript
 * turns the bar controls' object elements into img elements whose sources use
 * TObjectPictureHandler's scheme.
 */
#include "pagescripts.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "objectpicture.h"
#include "scorepaint.h"

namespace rizuzu {

QString JsString(const QString& text) {
  // A one-element JSON array is the simplest way to get a correctly escaped literal.
  const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  // For the text a"b the compact JSON is ["a\"b"], and dropping its first and last characters, the
  // brackets, leaves the literal "a\"b".
  return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// Each prefix reaches the scripts through JsString, so a logged message begins with exactly these
// characters, the control characters included.
const QString StatusMessagePrefix = QStringLiteral("\x01rizuzu-status\x01");
const QString LoadedMessagePrefix = QStringLiteral("\x01rizuzu-loaded\x01");

// %1 and %2 become the two quoted prefixes, so setting window.status to "Ready" logs the status
// prefix followed by Ready, and reading it back gives "Ready". hex reads the computed
// backgroundColor: rgb(255, 0, 16) gives #ff0010, and a colour with alpha 0 gives an empty string,
// which sends bgColor on to the next fallback. The bgColor override is installed only when an
// accessor with both getter and setter is found on document's prototype chain, and assignments
// still go to that setter.
QString PageHookScript() {
  // The console function is taken before any page script runs, so a page that
  // replaces console.log does not cut the status text off.
  return QStringLiteral(R"JS(
(function () {
  var log = console.log.bind(console);
  var current = '';
  Object.defineProperty(window, 'status', {
    configurable: true,
    get: function () { return current; },
    set: function (value) { current = String(value); log(%1 + current); }
  });
  window.addEventListener('load', function () { log(%2 + location.href); });

  // Pages colour their chosen tab with document.bgColor, which the engine leaves empty
  // unless the body carries the attribute. Without one it answers the colour the page
  // shows: the body's background, else the root's, else the white of the canvas.
  function hex(element) {
    if (!element) return '';
    var m = /^rgba?\((\d+), *(\d+), *(\d+)(?:, *([\d.]+))?\)$/.exec(
        getComputedStyle(element).backgroundColor);
    if (!m || (m[4] !== undefined && Number(m[4]) === 0)) return '';
    return '#' + [m[1], m[2], m[3]].map(function (v) {
      return ('0' + Number(v).toString(16)).slice(-2);
    }).join('');
  }
  // Ctrl+A in a text field selects the field's text, also on pages that refuse every
  // selection to keep their questions from being copied (onselectstart).
  var selecting = false;
  window.addEventListener('selectstart', function (e) {
    if (selecting) e.stopImmediatePropagation();
  }, true);
  window.addEventListener('keydown', function (e) {
    if (!e.ctrlKey || e.altKey || e.shiftKey || e.metaKey) return;
    if (e.key !== 'a' && e.key !== 'A') return;
    var field = e.target;
    var text = field && (field.tagName === 'TEXTAREA' || (field.tagName === 'INPUT' &&
        /^(text|search|url|tel|password|email|number)$/i.test(field.type)));
    if (!text || field.disabled) return;
    e.preventDefault();
    selecting = true;
    try { field.select(); } finally { selecting = false; }
  }, true);

  var proto = Object.getPrototypeOf(document), bgColor;
  while (proto && !(bgColor = Object.getOwnPropertyDescriptor(proto, 'bgColor')))
    proto = Object.getPrototypeOf(proto);
  if (bgColor && bgColor.get && bgColor.set) {
    Object.defineProperty(document, 'bgColor', {
      configurable: true,
      get: function () {
        return bgColor.get.call(document) || hex(document.body) ||
            hex(document.documentElement) || '#ffffff';
      },
      set: function (value) { bgColor.set.call(document, value); }
    });
  }
})();
)JS")
      .arg(JsString(StatusMessagePrefix), JsString(LoadedMessagePrefix));
}

// With no param elements the alt text is "Score: 0 / 100, Passing Score: 0"; describe matches
// param names without regard to case, but they go into the picture address as written.
QString ObjectReplacementScript() {
  // CONTROLS holds the two class IDs lowercased, and isControl drops a leading clsid: and any
  // braces, so classid="clsid:{AB-CD}" compares as ab-cd. update asks for a new picture only when
  // the rounded box size changes: a 200.4 by 30.6 box gives _width=200&_height=31, followed by
  // every param, the names ParseObjectRequest reads. The load handler records the width with the
  // natural height before setting that height, so the resize this causes finds the same size and
  // asks for no second picture.
  return QStringLiteral(R"JS(
(function () {
  var CONTROLS = [%2, %3].map(function (id) { return id.toLowerCase(); });
  var COPIED = ['width', 'height', 'id', 'class', 'style', 'align', 'title', 'hspace', 'vspace'];
  var pictures = new WeakMap();

  function isControl(classid) {
    var id = (classid || '').trim().toLowerCase();
    if (id.indexOf('clsid:') === 0) id = id.substring(6);
    return CONTROLS.indexOf(id.replace(/[{}]/g, '')) >= 0;
  }

  // The values a bar shows, as text: "Your Score: 80 / 100, Passing Score: 70".
  function describe(params) {
    var value = {};
    params.forEach(function (p) { value[p[0].toLowerCase()] = p[1].trim(); });
    return (value.scorestr || 'Score:') + ' ' + (value.score || '0') + ' / ' +
        (value.scoremax || '100') + ', ' + (value.passingscorestr || 'Passing Score:') + ' ' +
        (value.passingscore || '0');
  }

  // Sets the source for the picture's current pixel size; a hidden picture waits until
  // it gets a size.
  function update(img) {
    var data = pictures.get(img);
    if (!data) return;
    var box = img.getBoundingClientRect();
    var width = Math.round(box.width), height = Math.round(box.height);
    if (width <= 0 || height <= 0) return;
    var size = width + 'x' + height;
    if (data.size === size) return;
    data.size = size;
    var query = '_classid=' + encodeURIComponent(data.classid) +
        '&_width=' + width + '&_height=' + height;
    data.params.forEach(function (p) {
      query += '&' + encodeURIComponent(p[0]) + '=' + encodeURIComponent(p[1]);
    });
    img.src = '%1:picture?' + query;
  }

  var observer = new ResizeObserver(function (entries) {
    entries.forEach(function (entry) { update(entry.target); });
  });

  function replaceObjects() {
    var objects = Array.prototype.slice.call(document.getElementsByTagName('object'));
    objects.forEach(function (obj) {
      var classid = obj.getAttribute('classid');
      if (!isControl(classid) || !obj.parentNode) return;
      var img = document.createElement('img');
      COPIED.forEach(function (name) {
        if (obj.hasAttribute(name)) img.setAttribute(name, obj.getAttribute(name));
      });
      var params = [];
      Array.prototype.forEach.call(obj.getElementsByTagName('param'), function (p) {
        var name = p.getAttribute('name');
        if (name) params.push([name, p.getAttribute('value') || '']);
      });
      // A screen reader reads the bar's values, as a sighted candidate reads the bar.
      img.setAttribute('alt', describe(params));
      pictures.set(img, { classid: classid, params: params, size: '' });
      // The control takes its own height, which the picture brings along: the element
      // gets it, whatever height the object asked for.
      img.addEventListener('load', function () {
        var height = img.naturalHeight, box = img.getBoundingClientRect();
        if (height <= 0 || Math.round(box.height) === height) return;
        // The picture already shows this size: no second one is asked for.
        pictures.get(img).size = Math.round(box.width) + 'x' + height;
        img.style.height = height + 'px';
      });
      obj.parentNode.replaceChild(img, obj);
      update(img);
      observer.observe(img);
    });
  }

  window.__rizuzuReplaceObjects = replaceObjects;
  replaceObjects();
})();
)JS")
      .arg(QLatin1String(TObjectPictureHandler::Scheme), JsString(PXSScoreResultClassID),
           JsString(PXSSectionResultClassID));
}

}  // namespace rizuzu
