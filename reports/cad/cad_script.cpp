#include "reports/cad/cad_script.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/numbers.h"
#include "engine/soil_catalogue.h"
#include "reports/text_lines.h"

namespace tervana {

namespace {

// One drawing unit is a centimetre; the profile column is 170 units wide.
constexpr int kWidth = 170;

// round(100·d) with halves to even, decided on the decimal depth: the drawing units of a
// depth of d metres (1.015 m is 102 units).
int units(double metres) {
    return static_cast<int>((100 * Dec(metres)).Round(0).ToInt64());
}

int roundHalfEven(const Decimal& x) {
    return static_cast<int>(x.Round(0).ToInt64());
}

std::string point(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

struct Layer {
    int h;  // bottom [units]
    double bottom;
    std::string description;
};

class Script {
public:
    explicit Script(char separator) : separator_(separator) {}
    void add(std::initializer_list<std::string> lines) {
        for (const std::string& l : lines)
            out_.add(l);
    }
    void enter(int count = 1) { out_.blank(count); }
    std::string decimal(double value) const { return FormatNumber(2, value, separator_); }
    char separator() const { return separator_; }
    void line(const std::string& from, const std::string& to) { add({"_line", from, to, ""}); }
    void text(const char* justify, const std::string& at, const std::string& what) {
        add({"_-text", "_j", justify, at, "0", what, ""});
    }
    std::string joined() const { return out_.joined(); }

private:
    TextLines out_;
    char separator_;
};

// The soil symbol, " ID=" or " IL=" by the soil class, and IDIL: "Pd ID=0,60".
std::string description(const InputRow& layer, const Script& s) {
    const std::string name = layer.Nazwa.value_or("");
    const std::string symbol = SoilSymbol(SoilFileCode(name)).value_or("");
    const char* index = IdilIsDensityIndex(SoilClassCode(name)) ? " ID=" : " IL=";
    return symbol + index + s.decimal(layer.IDIL.value_or(0));
}

void drawLayers(Script& s, const std::vector<Layer>& layers, const std::string& title) {
    s.add({"-layout", "_s", "model"});
    s.add({"_-style", "TVX_opis", "simplex", "20", "0.65", "15", "n", "n", ""});
    s.add({"_-layer", "_m", "TVX_warstwy", "_c", "9", ""});
    s.line("0,0", point(kWidth, 0));
    s.line("0,0", point(kWidth, 0));
    for (const Layer& l : layers)
        s.line(point(0, -l.h), point(kWidth, -l.h));
    s.add({"_-layer", "_m", "TVX_opis", "_c", "3", "", ""});
    s.text("_mc", point(85, 50), title);
    int previous = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int h = layers[i].h;
        // Middle of the layer: h/2 for the first, p + (h − p)/2 below the previous bottom p.
        const int middle = i == 0
                               ? roundHalfEven(Decimal(h) * 0.5_d)
                               : roundHalfEven(Decimal(previous) + Decimal(h - previous) * 0.5_d);
        s.text("_mc", point(85, -middle), layers[i].description);
        previous = h;
    }
    s.enter(2);
}

void drawWater(Script& s, int w, double depth) {
    s.add({"_-layer", "_m", "TVX_woda", "_c", "5", "", "", "", ""});
    s.line(point(kWidth, -w), point(382, -w));
    s.add({"_polygon", "3", point(289, -(w - 12)), "_I", point(289, -w)});
    s.add({"_spline", point(289, -w), point(284, -(w + 8)), point(299, -(w + 18)),
           point(294, -(w + 33))});
    s.enter(5);
    s.add({"_-text", "_j", "_ml", point(324, -(w - 17)), "0", s.decimal(depth) + "m"});
    s.enter(3);
}

// Ticks every 10 cm down to the profile bottom D, long ones at whole metres, and the axis.
void drawScale(Script& s, int x, int longEnd, int shortEnd, int bottom) {
    int last = 0;
    for (int y = 10; y <= bottom; y += 10) {
        s.line(point(x, -y), point(y % 100 == 0 ? longEnd : shortEnd, -y));
        last = y;
    }
    s.line(point(x, 0), point(x, -last));
}

// The level above sea level with "+" when it is 0 or more.
std::string signedLevel(const Script& s, const Decimal& level) {
    return (level >= 0 ? "+" : "") + FormatNumber(2, level, s.separator());
}

void drawScales(Script& s, int bottom, const std::optional<Decimal>& ground) {
    s.add({"_-style", "TVX_podziałka", "simplex", "20", "0.7", "15", "n", "n", ""});
    s.add({"_-layer", "_m", "TVX_podziałka", "_c", "2", ""});
    s.line("0,0", "10,0");
    s.line("0,0", "10,0");
    drawScale(s, 0, 10, 5, bottom);
    s.line(point(kWidth, 0), point(kWidth - 10, 0));
    s.line(point(kWidth, 0), point(kWidth - 10, 0));
    drawScale(s, kWidth, kWidth - 10, kWidth - 5, bottom);
    s.text("_mr", "-20,0", "[m ppt] 0");
    for (int y = 100; y <= bottom; y += 100)
        s.text("_mr", point(-20, -(y - 3)), std::to_string(y / 100));
    if (!ground)
        return;
    s.text("_ml", point(180, 0), signedLevel(s, *ground) + " [m npm]");
    // NOTE: each metre's level is the ground's less whole metres, exactly: a level worked out
    // in binary fractions could fall on the other side of a half when written.
    for (int y = 100; y <= bottom; y += 100)
        s.text("_ml", point(180, -(y - 3)), signedLevel(s, *ground - Decimal(y / 100)));
}

}  // namespace

std::string CadProfileScript(const Project& project, char separator) {
    Script s(separator);
    std::optional<Decimal> ground;
    if (!project.groundLevel.empty())
        ground = FieldToDecimal(project.groundLevel, separator).Round(2);
    std::optional<double> water;
    if (project.groundWater.value_or(0) == 1)
        water = FieldToNumber(project.groundWaterZ, separator);

    std::vector<Layer> layers;
    for (const InputRow& row : project.layers)
        layers.push_back({units(row.H.value_or(0)), row.H.value_or(0), description(row, s)});
    const int bottom = layers.empty() ? 0 : layers.back().h;

    drawLayers(s, layers, project.fileTitle);
    if (water)
        drawWater(s, units(*water), *water);
    drawScales(s, bottom, ground);
    for (const Layer& l : layers)
        s.text("_ml", point(12, -(l.h - 17)), s.decimal(l.bottom));
    s.enter(2);
    return s.joined();
}

}  // namespace tervana
