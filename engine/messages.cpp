// The exact Polish texts of the input messages. "{1}", "{2}", "{3}" stand for the arguments.
#include "engine/messages.h"

#include <utility>

namespace tervana {

namespace {

using C = MessageCode;

// Each code is paired with its text, and the marks "{1}" to "{5}" in a text are where the
// arguments go. MessageText searches this table from the top and takes the first pair whose code
// matches, so a code listed twice shows only its first text. A code missing from the table gives
// an empty text rather than an error.
const std::pair<MessageCode, const char*> kTexts[] = {
    {C::IncompleteSoilParameters, "Niepełne parametry gruntu."},
    {C::NegativeFrictionNotDetermined, "Nie określono występowania tarcia negatywnego gruntu."},
    {C::PileKindNotDetermined, "Nie określono rodzaju i/lub technologii wykonania pala."},
    {C::NoSoilLayers,
     "Profil gruntu nie zawiera żadnej warstwy. Określ co najmniej jedną warstwę gruntu."},
    {C::LayerNameEmpty, "Warstwa gruntu nr {1}: określ nazwę gruntu."},
    {C::LayerBottomEmpty, "Warstwa gruntu nr {1}: określ rzędną spągu warstwy Z."},
    {C::LayerBottomNotPositive,
     "Warstwa gruntu nr {1}: błędna rzędna spągu warstwy Z={2} m ppt. Rzędna spągu musi być "
     "większa od zera."},
    {C::LayerBottomNotBelowPrevious,
     "Warstwa gruntu nr {1}: błędna rzędna spągu warstwy Z={2} m ppt. Rzędna spągu musi być "
     "większa od rzędnej spągu warstwy nr {3} (Z={4} m ppt)."},
    {C::LayerIdilEmpty,
     "Warstwa gruntu nr {1}: określ stopień zagęszczenia/plastyczności gruntu ID/IL."},
    {C::LayerUnitWeightNotPositive,
     "Warstwa gruntu nr {1}: błędny ciężar objętościowy {2}. Ciężar objętościowy musi być "
     "większy od zera."},
    {C::SameDensityIndex,
     "Warstwy gruntu nr {1} i {2} posiadają jednakowy stopień zagęszczenia ID={3} natomiast "
     "różne opory q i t. Należy zróżnicować ID dla sąsiednich warstw gruntu."},
    {C::SameLiquidityIndex,
     "Warstwy gruntu nr {1} i {2} posiadają jednakowy stopień plastyczności IL={3} natomiast "
     "różne opory q i t. Należy zróżnicować IL dla sąsiednich warstw gruntu."},
    {C::BadSoilProfile, "Błędne parametry podłoża gruntowego."},
    {C::LastLayerNotBearing, "Ostatnia zdefiniowana warstwa gruntu musi być warstwą nośną."},
    {C::FreshFillNotChosen, "Określ występowanie świeżego nasypu gruntowego."},
    {C::FreshFillCountEmpty, "Określ liczbę warstw gruntu stanowiących świeży nasyp gruntowy."},
    {C::FreshFillCountTooLarge,
     "Błędna liczba warstw gruntu stanowiących świeży nasyp gruntowy (liczba warstw musi być "
     "mniejsza od {1})."},
    {C::NegativeFrictionNotChosen, "Określ występowanie tarcia negatywnego gruntu."},
    {C::NegativeFrictionCountEmpty, "Określ liczbę warstw gruntu objętych tarciem negatywnym."},
    {C::NegativeFrictionCountTooLarge,
     "Błędna liczba warstw gruntu objętych tarciem negatywnym (liczba warstw musi być mniejsza "
     "od {1})."},
    {C::GroundWaterNotChosen, "Określ występowanie wody gruntowej."},
    {C::GroundWaterLevelEmpty, "Określ rzędną ustabilizowanego zwierciadła wody gruntowej."},
    {C::GroundWaterLevelBad, "Błędna rzędna ustabilizowanego zwierciadła wody gruntowej."},
    {C::PileTypeNotChosen, "Określ rodzaj pala."},
    {C::TechnologyNotChosen, "Określ technologię wykonania pala."},
    {C::PileDiameterNotPositive,
     "Błędna średnica pala/długość boku pala. Średnica pala/długość boku pala musi być większa "
     "od zera."},
    {C::PileDiameterEmpty, "Określ średnicę pala/długość boku pala."},
    {C::PileGroupNotChosen, "Określ sposób obliczeń nośności pala (pal pojedynczy/grupa pali)."},
    {C::GroupSpacingEmpty, "Określ rozstaw osiowy pali w grupie."},
    {C::GroupLengthEmpty, "Określ długość prostokątnej grupy pali."},
    {C::GroupLengthNotPositive,
     "Błędna długość prostokątnej grupy pali. Długość grupy pali musi być większa od zera."},
    {C::GroupWidthEmpty, "Określ szerokość prostokątnej grupy pali."},
    {C::GroupWidthNotPositive,
     "Błędna szerokość prostokątnej grupy pali. Szerokość grupy pali musi być większa od zera."},
    {C::GroupCountEmpty, "Określ liczbę pali w grupie."},
    {C::SupportNotChosen, "Określ na ilu palach oparty jest fundament palowy."},
    {C::HeadLevelEmpty, "Określ rzędną spodu zwieńczenia pala."},
    {C::CapLengthEmpty, "Określ długość pala w zwieńczeniu."},
    {C::HeadLevelBelowProfile,
     "Błędna wartość rzędnej spodu zwieńczenia pala - rzędna podstawy pala wykracza poza "
     "określone podłoże gruntowe."},
    {C::HeadLevelBad, "Błędna wartość rzędnej spodu zwieńczenia pala."},
    {C::InterpolationNotChosen, "Określ sposób wyznaczania poziomu interpolacji oporów q i t."},
    {C::InterpolationLevelEmpty, "Określ poziom interpolacji oporów t i q."},
    {C::ScopeNotChosen, "Określ zakres obliczeń nośności pala."},
    {C::LengthRangeEmpty, "Określ przedział długości pala dla wykonania obliczeń nośności."},
    {C::LengthRangeBelowProfile,
     "Błędny przedział długości pala - wykracza poza określone podłoże gruntowe. Największa "
     "długość pala, przy której podstawa pala leży w podłożu gruntowym, wynosi {1} m."},
    {C::LengthRangeReversed,
     "Błędny przedział długości pala - wartość początkowa większa od wartości końcowej."},
    {C::RequiredNtEmpty, "Określ wymaganą minimalną nośność pala na wciskanie."},
    {C::RequiredNwEmpty, "Określ wymaganą minimalną nośność pala na wyciąganie."},
    {C::BaseKindNotChosen, "Określ rodzaj podstawy pala - poszerzona podstawa/bez poszerzenia."},
    {C::ExpandedBaseEmpty, "Określ poszerzoną średnicę podstawy pala."},
    {C::ExpandedBaseTooSmall,
     "Błędna wartość poszerzonej średnicy pala. Poszerzona średnica pala musi być większa od "
     "{1}m."},
    {C::UserShapeNotChosen, "Określ kształt przekroju poprzecznego pala użytkownika."},
    {C::UserShaftDiameterEmpty, "Określ średnicę trzonu pala użytkownika."},
    {C::UserShaftSideEmpty, "Określ szerokość boku trzonu pala użytkownika."},
    {C::UserShaftEquivalentEmpty, "Określ średnicę zastępczą trzonu pala użytkownika."},
    {C::UserShaftNotPositive,
     "Błędna średnica trzonu pala użytkownika. Średnica musi być większa od zera."},
    {C::UserPerimeterEmpty, "Określ obwód przekroju trzonu pala użytkownika."},
    {C::UserBaseAreaEmpty, "Określ pole podstawy pala użytkownika."},
    {C::UserBaseAreaNotPositive,
     "Błędne pole podstawy pala użytkownika. Pole podstawy musi być większe od zera."},
    {C::UserSectionNotChosen,
     "Określ parametry przekroju poprzecznego pala użytkownika - przekrój stały/zmienny."},
    {C::UserReductionLengthEmpty,
     "Określ długość odcinka redukcji oporów na pobocznicy pala z poszerzoną podstawą."},
    {C::UserCoefficientsEmpty, "Określ współczynniki technologiczne pala użytkownika."},
    {C::IdilOutOfRange,
     "Błędna wartość ID/IL warstwy gruntu nr {1} ({2}): {3}. Wartość ID/IL musi leżeć w "
     "przedziale od -10 do 10."},
    {C::DensityIndexOutOfRange,
     "Błędna wartość stopnia zagęszczenia ID warstwy gruntu nr {1} ({2}): {3}. Tablice normy "
     "obejmują grunty niespoiste o ID od {4} do {5}."},
    {C::LiquidityIndexOutOfRange,
     "Błędna wartość stopnia plastyczności IL warstwy gruntu nr {1} ({2}): {3}. Tablice normy "
     "obejmują grunty spoiste o IL nie większym niż {4}."},
    {C::ProfileTooDeep,
     "Błędna głębokość podłoża gruntowego. Spąg warstwy gruntu nie może leżeć głębiej niż "
     "1000 m ppt."},
    {C::LayerBottomTooDeep,
     "Błędna rzędna spągu warstwy gruntu nr {1} ({2} m ppt). Spąg warstwy gruntu nie może leżeć "
     "głębiej niż 1000 m ppt."},
    {C::LayerBottomNotBelowGround,
     "Błędna rzędna spągu warstwy gruntu nr {1} ({2} m ppt). Spąg warstwy musi leżeć poniżej "
     "poziomu terenu."},
    {C::LayerBottomNotBelowUpper,
     "Błędna rzędna spągu warstwy gruntu nr {1} ({2} m ppt). Spąg warstwy musi leżeć głębiej niż "
     "spąg warstwy nr {3} ({4} m ppt)."},
    {C::LayerBottomNotAboveLower,
     "Błędna rzędna spągu warstwy gruntu nr {1} ({2} m ppt). Spąg warstwy musi leżeć płycej niż "
     "spąg warstwy nr {3} ({4} m ppt)."},
    {C::ValueTooLarge, "Błędna wartość {1} ({2}). Wartość bezwzględna nie może przekraczać {3}."},
    {C::PileCountTooLarge,
     "Błędna liczba pali w grupie. Liczba pali w grupie nie może przekraczać 10000."},
    {C::LayerValueOutOfRange,
     "Błędna wartość {1} warstwy gruntu nr {2} ({3}). Wartość musi leżeć w przedziale od {4} "
     "do {5}."},
    {C::UserCoefficientOutOfRange,
     "Błędna wartość współczynnika technologicznego {1} pala użytkownika w kolumnie „{2}” "
     "({3}). Wartość musi leżeć w przedziale od {4} do {5}."},
};

// Fills the marks from the arguments in order, the first argument into "{1}", the second into
// "{2}", and so on. Only the first place a mark appears is replaced. A mark with no argument stays
// in the text as it is, and arguments beyond the text's marks are ignored. Example:
// LayerBottomNotPositive with the arguments "3" and "-1,00" reads "Warstwa gruntu nr 3: błędna
// rzędna spągu warstwy Z=-1,00 m ppt. …".
std::string Substitute(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The marks count from 1 while the arguments are indexed from 0, so the argument at index
        // i fills "{i+1}".
        const std::string mark = "{" + std::to_string(i + 1) + "}";
        const auto pos = text.find(mark);
        // A text without this mark, such as one of the messages that take no arguments, is left
        // unchanged.
        if (pos != std::string::npos)
            text.replace(pos, mark.size(), args[i]);
    }
    // The text is taken by value, so every replacement works on the copy and the table's entry is
    // never altered.
    return text;
}

}  // namespace

// Looks up the text of one message, with its arguments already formatted by the caller, decimal
// separator included. No number formatting happens here.
std::string MessageText(const Message& m) {
    for (const auto& [code, text] : kTexts)
        if (code == m.code)
            return Substitute(text, m.args);
    // A code with no entry in the table yields an empty string, so the message prints as a blank
    // line.
    return {};
}

namespace {

// Data not given: a choice not made, a field or a value left empty.
bool IsMissing(MessageCode code) {
    // Sorts codes into data not given and data given wrong. This list holds every code for an
    // empty field, an unmade choice, or the completeness check on entering the calculation page.
    // Every other code reads as wrong. That covers the ...NotPositive, ...TooLarge and
    // ...OutOfRange codes and the layer-bottom order checks. It also covers BadSoilProfile, but
    // RefusalKindOf skips that code before asking.
    switch (code) {
        case C::IncompleteSoilParameters:
        case C::NegativeFrictionNotDetermined:
        case C::PileKindNotDetermined:
        case C::LayerNameEmpty:
        case C::LayerBottomEmpty:
        case C::LayerIdilEmpty:
        case C::FreshFillNotChosen:
        case C::FreshFillCountEmpty:
        case C::NegativeFrictionNotChosen:
        case C::NegativeFrictionCountEmpty:
        case C::GroundWaterNotChosen:
        case C::GroundWaterLevelEmpty:
        case C::PileTypeNotChosen:
        case C::TechnologyNotChosen:
        case C::PileDiameterEmpty:
        case C::PileGroupNotChosen:
        case C::GroupSpacingEmpty:
        case C::GroupLengthEmpty:
        case C::GroupWidthEmpty:
        case C::GroupCountEmpty:
        case C::SupportNotChosen:
        case C::HeadLevelEmpty:
        case C::CapLengthEmpty:
        case C::InterpolationNotChosen:
        case C::InterpolationLevelEmpty:
        case C::ScopeNotChosen:
        case C::LengthRangeEmpty:
        case C::RequiredNtEmpty:
        case C::RequiredNwEmpty:
        case C::BaseKindNotChosen:
        case C::ExpandedBaseEmpty:
        case C::UserShapeNotChosen:
        case C::UserShaftDiameterEmpty:
        case C::UserShaftSideEmpty:
        case C::UserShaftEquivalentEmpty:
        case C::UserPerimeterEmpty:
        case C::UserBaseAreaEmpty:
        case C::UserSectionNotChosen:
        case C::UserReductionLengthEmpty:
        case C::UserCoefficientsEmpty:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Makes one pass that only sets two flags, so neither the order nor the repeats of the messages
// matter. Example: LayerNameEmpty with LayerBottomNotPositive sets both flags and gives
// MissingAndWrong; two GroupCountEmpty messages give Missing.
RefusalKind RefusalKindOf(const std::vector<Message>& messages) {
    bool missing = false, wrong = false;
    for (const Message& m : messages) {
        // The line that closes the layers' messages says nothing of its own.
        if (m.code == C::BadSoilProfile)
            continue;
        (IsMissing(m.code) ? missing : wrong) = true;
    }
    // Any wrong message decides the kind; the missing flag only chooses between Wrong and
    // MissingAndWrong.
    if (wrong)
        return missing ? RefusalKind::MissingAndWrong : RefusalKind::Wrong;
    // Reached when no message counted as wrong. That is the case when every message is a missing
    // one, when the list is empty, and when it holds only BadSoilProfile lines. The window is then
    // titled for missing data.
    return RefusalKind::Missing;
}

// Gives the window title for the kind. Missing breaks out of the switch and shares the fallback
// with any value outside the enum, so both get the same title as the missing-data window,
// kMissingDataTitle.
const char* RefusalTitle(RefusalKind kind) {
    switch (kind) {
        case RefusalKind::Wrong:
            return "Błędne dane";
        case RefusalKind::MissingAndWrong:
            return "Niepełne i błędne dane";
        case RefusalKind::Missing:
            break;
    }
    return kMissingDataTitle;
}

// Gives the line above the list for the kind. It keeps the same case order as RefusalTitle, and
// Missing again falls through to the shared constant kMissingDataCaption. Title and caption can
// therefore never disagree about the kind.
const char* RefusalCaption(RefusalKind kind) {
    switch (kind) {
        case RefusalKind::Wrong:
            return "Należy poprawić następujące dane:";
        case RefusalKind::MissingAndWrong:
            return "Należy uzupełnić lub poprawić następujące dane:";
        case RefusalKind::Missing:
            break;
    }
    return kMissingDataCaption;
}

// Gives one text for each message, in the order the checks found them. An unknown code keeps its
// place as an empty string. Reserving the size up front saves regrowth and does not change the
// result.
std::vector<std::string> MessageTexts(const std::vector<Message>& messages) {
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const Message& m : messages)
        texts.push_back(MessageText(m));
    return texts;
}

}  // namespace tervana
