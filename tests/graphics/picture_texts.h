// Every text a picture shows, gathered from its layout, and the collisions among them: two
// texts closer than the air they keep, or a text the water line runs through. A collision is
// a readable line naming both, so that a failing test says what stands on what.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphics/chart_layout.h"
#include "graphics/chart_marker.h"
#include "graphics/label_placement.h"
#include "graphics/section_with_pile.h"

namespace tervana::testing {

inline void AddProfileTexts(std::vector<PictureText>& texts, const CrossSectionLayout& section) {
    texts.push_back(section.surface);
    for (const SoilBand& band : section.bands)
        for (const std::optional<PictureText>* t : {&band.depth, &band.number, &band.label})
            if (*t)
                texts.push_back(**t);
}

// The texts of a chart without its marker.
inline std::vector<PictureText> ChartTexts(const ChartLayout& c) {
    std::vector<PictureText> texts;
    if (c.background)
        AddProfileTexts(texts, *c.background);
    for (const auto* list : {&c.texts, &c.legend, &c.tickTexts, &c.curveLabels})
        texts.insert(texts.end(), list->begin(), list->end());
    if (c.waterY)
        texts.push_back(c.waterText);
    return texts;
}

inline std::vector<PictureText> SectionTexts(const SectionWithPile& s) {
    std::vector<PictureText> texts;
    AddProfileTexts(texts, s.section);
    texts.insert(texts.end(), {s.top, s.cap, s.base});
    if (s.waterY)
        texts.push_back(s.waterText);
    return texts;
}

inline std::vector<std::string> Collisions(const std::vector<PictureText>& texts,
                                           std::optional<int> waterY) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (Overlaps(TextBox(texts[i]), TextBox(texts[j])))
                found.push_back("\"" + texts[i].text + "\" on \"" + texts[j].text + "\"");
        if (waterY && Overlaps(TextBox(texts[i]), LineBox(10, kPictureWidth - 10, *waterY)))
            found.push_back("the water line through \"" + texts[i].text + "\"");
    }
    return found;
}

// The chart's own texts (not the profile's, which stand on their lines by design) that a
// layer line crosses, and the curve's labels the curve runs through.
inline std::vector<std::string> LineCollisions(const ChartLayout& c) {
    std::vector<std::string> found;
    std::vector<PictureText> own;
    for (const auto* list : {&c.texts, &c.legend, &c.tickTexts, &c.curveLabels})
        own.insert(own.end(), list->begin(), list->end());
    if (c.background)
        for (const SoilBand& band : c.background->bands)
            for (const PictureText& t : own)
                if (Overlaps(TextBox(t), LineBox(kBandLeft, kBandRight, band.yBottom)))
                    found.push_back("the layer line at y " + std::to_string(band.yBottom) +
                                    " through \"" + t.text + "\"");
    for (std::size_t i = 1; i < c.curve.size(); ++i)
        for (const PictureText& t : c.curveLabels)
            if (CrossesBox({c.curve[i - 1], c.curve[i]}, TextBox(t)))
                found.push_back("the curve through \"" + t.text + "\"");
    return found;
}

// The chart's own texts that an axis, a tick, a square of a listed length or the picture's
// frame runs through, and the values at a boundary between soils standing on the other side
// of its line than the legend says. (The captions stand beside the arrowheads by design, and
// the legend in its row under the chart.)
inline std::vector<std::string> MarkCollisions(const ChartLayout& c) {
    std::vector<std::string> found;
    std::vector<PictureText> own;
    for (const auto* list : {&c.texts, &c.tickTexts, &c.curveLabels})
        own.insert(own.end(), list->begin(), list->end());
    if (c.waterY)
        own.push_back(c.waterText);
    std::vector<std::pair<std::string, PixelLine>> lines = {
        {"the depth axis", c.depthAxis},
        {"the force axis", c.forceAxis},
    };
    for (const int x : c.tickX)
        lines.push_back({"a tick", {{x, c.yHead - 3}, {x, c.yHead + 3}}});
    for (const int y : c.rowTickY)
        lines.push_back({"a length's tick", {{c.axis.axisX - 3, y}, {c.axis.axisX + 3, y}}});
    for (const PictureText& t : own) {
        const PixelRect box = TextBox(t);
        for (const auto& [what, line] : lines)
            if (CrossesBox(line, box))
                found.push_back(what + " through \"" + t.text + "\"");
        for (const CandidateSquare& s : c.squares) {
            // The square's outline of pen 2 around x − 3 … x + 4.
            const PixelRect square{s.centre.x - 4, s.centre.y - 4, 10, 10};
            if (Overlaps(square, box))
                found.push_back("a square at y " + std::to_string(s.centre.y) + " on \"" + t.text +
                                "\"");
        }
    }
    for (const PictureText& t : c.curveLabels) {
        const PixelRect box = TextBox(t);
        if (box.left < 1 || box.top < 1 || box.left + box.width > kPictureWidth - 1 ||
            box.top + box.height > kPictureHeight - 1)
            found.push_back("the frame through \"" + t.text + "\"");
    }
    for (std::size_t i = 0; i < c.curveLabels.size() && i < c.curveLabelSides.size(); ++i) {
        const PixelRect box = TextBox(c.curveLabels[i]);
        const auto& [point, side] = c.curveLabelSides[i];
        if (side == LabelSide::Above && box.top + box.height > point.y)
            found.push_back("\"" + c.curveLabels[i].text + "\" not above its line");
        if (side == LabelSide::Below && box.top <= point.y)
            found.push_back("\"" + c.curveLabels[i].text + "\" not under its line");
    }
    return found;
}

// The collisions of a chart with the marker of each listed length in turn.
inline std::vector<std::string> ChartCollisions(ChartKind kind, const ChartInput& in) {
    const ChartLayout c = LayOutChart(kind, in);
    const std::vector<PictureText> texts = ChartTexts(c);
    std::vector<std::string> found = Collisions(texts, c.waterY);
    const std::vector<std::string> lines = LineCollisions(c);
    found.insert(found.end(), lines.begin(), lines.end());
    const std::vector<std::string> marks = MarkCollisions(c);
    found.insert(found.end(), marks.begin(), marks.end());
    for (const OutputRow& row : in.rows) {
        const ChartMarker m = MarkSelectedLength(c, in, row);
        for (const PictureText& t : texts)
            if (Overlaps(TextBox(m.baseLevel), TextBox(t)))
                found.push_back("marker \"" + m.baseLevel.text + "\" on \"" + t.text + "\"");
        if (c.waterY && Overlaps(TextBox(m.baseLevel), LineBox(10, kPictureWidth - 10, *c.waterY)))
            found.push_back("the water line through marker \"" + m.baseLevel.text + "\"");
    }
    return found;
}

}  // namespace tervana::testing
