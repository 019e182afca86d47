// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/generator/page_html.h"

#include <algorithm>
#include <tuple>

#include "form/control_roles.h"
#include "form/spoken_text.h"
#include "model/catalog.h"
#include "page_settings.h"  // generated
#include "web/generator/page_names.h"

namespace web {
namespace {

using form::TControlEntry;

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + EscapeHtml(value) + "\"";
}

std::string DescriptionId(std::string_view control) {
    return std::string(control) + "-description";
}

std::string Described(const TControlEntry& control) {
    return control.AccessibleDescription.empty()
               ? ""
               : Attribute("aria-describedby", DescriptionId(control.Name));
}

std::string Label(const TControlEntry& control, std::string_view text) {
    // The form's larger texts are its headings; the bold one is the page's title.
    const char* tag = control.PointSize == 0 ? "span" : (control.Bold ? "h1" : "h2");
    return "<" + std::string(tag) + Attribute("id", control.Name) +
           (control.Filled ? " class=\"filled\"" : "") + Described(control) + ">" +
           EscapeHtml(text) + "</" + tag + ">";
}

// Any text goes in, as in the desktop windows; the keypad is only a hint for a phone.
std::string Edit(const TControlEntry& control, std::string_view text) {
    return "<input" + Attribute("id", control.Name) +
           " type=\"text\" inputmode=\"numeric\" autocomplete=\"off\" spellcheck=\"false\"" +
           Attribute("aria-label", control.AccessibleName) + Attribute("value", text) + ">";
}

// The checked selector is the group's tab stop and has the focus when the page opens.
std::string Selector(const TControlEntry& control, std::string_view text) {
    return "<label" + Attribute("id", control.Name) + " class=\"selector\"><input type=\"radio\"" +
           Attribute("name", SelectorGroup) + Attribute("value", control.Name) +
           Attribute("aria-describedby", DescriptionId(control.Name)) +
           (control.Checked ? " checked autofocus" : "") + ">" + EscapeHtml(text) + "</label>";
}

std::string Button(const TControlEntry& control, std::string_view text) {
    const bool opensAbout = control.Name == form::AboutButton;
    return "<button" + Attribute("id", control.Name) + " type=\"button\"" +
           (control.AccessibleName.empty() ? "" : Attribute("aria-label", control.AccessibleName)) +
           (opensAbout ? " aria-haspopup=\"dialog\"" + Attribute("aria-controls", AboutDialog)
                       : "") +
           ">" + EscapeHtml(text) + "</button>";
}

// The page's script gives a picture its source once the module is in, so that on a slow line the
// pictures do not share it with the module the page waits for.
std::string Picture(const TControlEntry& control) {
    return "<img" + Attribute("id", control.Name) +
           Attribute("data-src", std::string(PictureSheet)) +
           Attribute("alt", control.Decorative ? "" : control.AccessibleName) + ">";
}

std::string Element(const TControlEntry& control, const TInitialTexts& initial) {
    const std::string& text = initial.find(control.Name)->second;
    switch (control.Kind) {
        case form::ckLabel:
            return Label(control, text);
        case form::ckEdit:
            return Edit(control, text);
        case form::ckRadioButton:
            return Selector(control, text);
        case form::ckButton:
            return Button(control, text);
        case form::ckPicture:
            return Picture(control);
        case form::ckLine:
            break;
    }
    return "<div" + Attribute("id", control.Name) + " class=\"line\" aria-hidden=\"true\"></div>";
}

bool Before(const TControlEntry* a, const TControlEntry* b) {
    return std::tie(a->Rect.Top, a->Rect.Left) < std::tie(b->Rect.Top, b->Rect.Left);
}

// The tab stops in their tab order, with each of the other controls placed before the first tab
// stop that follows it in reading order: Tab goes as designed and a screen reader reads the rest
// where it stands.
std::vector<const TControlEntry*> DocumentOrder(const std::vector<TControlEntry>& controls) {
    std::vector<const TControlEntry*> stops;
    std::vector<const TControlEntry*> others;
    for (const TControlEntry& control : controls) {
        (control.TabOrder >= 0 ? stops : others).push_back(&control);
    }
    std::sort(stops.begin(), stops.end(),
              [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
    std::stable_sort(others.begin(), others.end(), Before);
    std::vector<const TControlEntry*> order;
    auto next = others.begin();
    for (const TControlEntry* stop : stops) {
        for (; next != others.end() && Before(*next, stop); ++next) {
            order.push_back(*next);
        }
        order.push_back(stop);
    }
    order.insert(order.end(), next, others.end());
    return order;
}

std::string Descriptions(const std::vector<TControlEntry>& controls) {
    std::string html = "<div hidden>";
    for (const form::TSelector& selector : form::Selectors) {
        html += "<span" + Attribute("id", DescriptionId(selector.Name)) + ">" +
                EscapeHtml(form::PriceWords(army::UnitCatalog[selector.Kind])) + "</span>";
    }
    for (const TControlEntry& control : controls) {
        if (!control.AccessibleDescription.empty()) {
            html += "<span" + Attribute("id", DescriptionId(control.Name)) + ">" +
                    EscapeHtml(control.AccessibleDescription) + "</span>";
        }
    }
    return html + "</div>\n";
}

std::string AboutDialogHtml(const TPageTexts& texts) {
    std::string lines;
    std::string_view rest = texts.AboutText;
    for (std::size_t end; (end = rest.find("\r\n")) != std::string_view::npos;
         rest.remove_prefix(end + 2)) {
        lines += "<p>" + EscapeHtml(rest.substr(0, end)) + "</p>";
    }
    return "<dialog" + Attribute("id", AboutDialog) + " aria-labelledby=\"AboutCaption\">" +
           "<h2 id=\"AboutCaption\">" + EscapeHtml(texts.AboutCaption) + "</h2>" + lines +
           "<form method=\"dialog\"><button>OK</button></form></dialog>\n";
}

// Shown, and spoken at once, when the calculator's module cannot load or run; and, in the same
// look, shown by a browser whose JavaScript is off, where no script can show the other.
std::string FailureNoticeHtml() {
    return "<div" + Attribute("id", FailureNotice) +
           " class=\"failure\" role=\"alert\" hidden>"
           "<h2>Калькулятор не работает</h2><p>Браузер не смог загрузить или запустить его модуль "
           "(WebAssembly), поэтому «Посчитать» и «Сброс» ничего не делают. Обновите страницу; "
           "если это не поможет, откройте её в другом браузере или разрешите этому сайту "
           "JavaScript и WebAssembly.</p></div>\n"
           "<noscript><div class=\"failure\"><h2>Калькулятор не работает</h2><p>Калькулятору "
           "нужен JavaScript, а в этом браузере он выключен, поэтому «Посчитать» и «Сброс» "
           "ничего не делают. Разрешите этому сайту JavaScript и WebAssembly и обновите "
           "страницу.</p></div></noscript>\n";
}

std::string Head(const TPageTexts& texts) {
    return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; "
           "script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; base-uri 'none'; "
           "form-action 'none'\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           // The wasm is asked for with the page, not behind the script that fetches it. The
           // script itself comes in the page's last bytes (put there when the site is put
           // together), so that nothing but the wasm is asked for before the first paint.
           "<link rel=\"preload\"" +
           Attribute("href", WasmFile) +
           " as=\"fetch\" crossorigin>\n"
           "<title>" +
           EscapeHtml(texts.Title) +
           "</title>\n"
           "<meta name=\"description\"" +
           Attribute("content", texts.Description) +
           ">\n"
           "<meta name=\"theme-color\"" +
           Attribute("content", ThemeColour) +
           ">\n"
           "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
           "<link rel=\"icon\" href=\"icon-32.png\">\n"
           "<link rel=\"apple-touch-icon\" href=\"icon-192.png\">\n</head>\n";
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string PageHtml(const std::vector<form::TControlEntry>& controls, const TInitialTexts& initial,
                     const TPageTexts& texts) {
    std::string html = Head(texts) + "<body>\n" + FailureNoticeHtml() + "<main" +
                       Attribute("id", FormElement) + ">\n";
    for (const TControlEntry* control : DocumentOrder(controls)) {
        html += Element(*control, initial) + "\n";
    }
    html += "</main>\n<div" + Attribute("id", LiveRegion) +
            " class=\"spoken\" aria-live=\"polite\"></div>\n";
    return html + AboutDialogHtml(texts) + Descriptions(controls) + "</body>\n</html>\n";
}

}  // namespace web
