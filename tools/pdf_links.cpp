/*
 * Adds an outline and link annotations to a finished PDF by an incremental update. The original
 * bytes are kept, and new or changed objects are appended after them, followed by a new
 * cross-reference section and a trailer that points back through /Prev. ReadDocument gathers
 * object offsets from the classic xref tables, Document::Object parses an object on demand with
 * Reader, CollectPages lists the pages in order with their media-box tops, and Update writes the
 * appended objects and the closing table. Positions arrive measured down from the page top and
 * become the file's upward y by subtraction from the media-box top.
 */
#include "tools/pdf_links.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <set>

namespace tervana::manual {

namespace {

// One value of the file's object syntax. Streams are never read: the objects this writer
// changes (the catalogue, pages, annotation arrays) are plain dictionaries and arrays.
struct Value {
    enum Kind { kNull, kToken, kName, kString, kArray, kDict, kRef } kind = kNull;
    std::string text;  // a token, a name with its "/", a string with its delimiters
    std::vector<Value> items;
    // Entries keep the order they were read in. Find returns the first entry with a key, and Set
    // replaces that entry in place or appends a new one, so a rewritten dictionary keeps its
    // layout.
    std::vector<std::pair<std::string, Value>> entries;  // keys with their "/"
    long number = 0;
    int generation = 0;

    const Value* Find(const std::string& key) const {
        for (const auto& [k, v] : entries)
            if (k == key)
                return &v;
        return nullptr;
    }
    void Set(const std::string& key, Value v) {
        for (auto& [k, old] : entries)
            if (k == key) {
                old = std::move(v);
                return;
            }
        entries.emplace_back(key, std::move(v));
    }
};

Value Token(std::string text) {
    Value v;
    v.kind = Value::kToken;
    v.text = std::move(text);
    return v;
}

Value Name(std::string text) {
    Value v;
    v.kind = Value::kName;
    v.text = "/" + std::move(text);
    return v;
}

Value Ref(long number, int generation = 0) {
    Value v;
    v.kind = Value::kRef;
    v.number = number;
    v.generation = generation;
    return v;
}

Value Array(std::vector<Value> items) {
    Value v;
    v.kind = Value::kArray;
    v.items = std::move(items);
    return v;
}

// Spaces separate items, e.g. "[ 12 0 R /XYZ null 742.00 null ]". Tokens, names and strings are
// copied exactly as read, delimiters included, so nothing is re-encoded.
std::string Write(const Value& v) {
    switch (v.kind) {
        case Value::kNull:
            return "null";
        case Value::kToken:
        case Value::kName:
        case Value::kString:
            return v.text;
        case Value::kRef:
            return std::to_string(v.number) + ' ' + std::to_string(v.generation) + " R";
        case Value::kArray: {
            std::string out = "[";
            for (const Value& item : v.items)
                out += ' ' + Write(item);
            return out + " ]";
        }
        case Value::kDict: {
            std::string out = "<<";
            for (const auto& [key, value] : v.entries)
                out += ' ' + key + ' ' + Write(value);
            return out + " >>";
        }
    }
    return "null";
}

bool IsWhite(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// strchr also matches the terminating NUL of its own string, so without the last test '\0' would
// count as a delimiter.
bool IsDelimiter(char c) {
    return std::strchr("()<>[]{}/%", c) != nullptr && c != '\0';
}

// A number of the file as written; never through the C library, whose locale may want a comma.
template <class T>
T NumberOf(const std::string& text) {
    T v{};
    // from_chars ignores the locale. The text must be consumed whole, so "12" parses as long while
    // "1.5" throws.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw PdfFormatError("oczekiwano liczby w pliku PDF, jest \"" + text + "\"");
    return v;
}

// A cursor over the file's bytes. It holds only a reference to them, so the string must outlive
// it, and each read skips white space and "%" comments first.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t at) : s_(bytes), at_(at) {}

    std::size_t at() const { return at_; }

    void SkipWhite() {
        while (at_ < s_.size()) {
            if (IsWhite(s_[at_])) {
                ++at_;
            } else if (s_[at_] == '%') {
                while (at_ < s_.size() && s_[at_] != '\n' && s_[at_] != '\r')
                    ++at_;
            } else {
                break;
            }
        }
    }

    // Can return an empty string when the cursor stands on a delimiter such as "(" or "]".
    std::string Word() {
        SkipWhite();
        const std::size_t start = at_;
        while (at_ < s_.size() && !IsWhite(s_[at_]) && !IsDelimiter(s_[at_]))
            ++at_;
        return s_.substr(start, at_ - start);
    }

    long Number() { return NumberOf<long>(Word()); }

    void Expect(const std::string& keyword) {
        if (Word() != keyword)
            throw PdfFormatError("oczekiwano \"" + keyword + "\" w pliku PDF");
    }

    // Skipping white space moves the cursor even when the text does not match.
    bool StartsWith(const char* text) {
        SkipWhite();
        return s_.compare(at_, std::strlen(text), text) == 0;
    }

    Value Parse() {
        SkipWhite();
        if (at_ >= s_.size())
            throw PdfFormatError("plik PDF urywa się w środku obiektu");
        const char c = s_[at_];
        if (StartsWith("<<")) {
            at_ += 2;
            Value v;
            v.kind = Value::kDict;
            // At the end of the bytes StartsWith fails and the nested Parse throws, so an unclosed
            // dictionary or array cannot loop forever.
            while (!StartsWith(">>")) {
                const Value key = Parse();
                if (key.kind != Value::kName)
                    throw PdfFormatError("klucz słownika PDF nie jest nazwą");
                v.entries.emplace_back(key.text, Parse());
            }
            at_ += 2;
            return v;
        }
        if (c == '[') {
            ++at_;
            Value v;
            v.kind = Value::kArray;
            while (!StartsWith("]"))
                v.items.push_back(Parse());
            ++at_;
            return v;
        }
        if (c == '(' || c == '<')
            return String();
        if (c == '/') {
            ++at_;
            Value v;
            v.kind = Value::kName;
            v.text = "/" + Word();
            return v;
        }
        const std::string w = Word();
        if (w.empty())
            throw PdfFormatError("nieznany znak w pliku PDF");
        if (w == "null")
            return Value{};
        // "12 0 R" is a reference; anything else is a number or a keyword as written.
        long number = 0, generation = 0;
        // A reference is tried only when the word is a whole integer, and then the next two words
        // must be an integer and "R". Otherwise the cursor goes back to just after the first word.
        // In "[0 0 595 842]" the first "0" is followed by "0" and "595", so it becomes a token;
        // "595.28" is a token because from_chars stops at the point.
        if (std::from_chars(w.data(), w.data() + w.size(), number).ptr == w.data() + w.size()) {
            const std::size_t after = at_;
            const std::string g = Word();
            if (!g.empty() &&
                std::from_chars(g.data(), g.data() + g.size(), generation).ptr ==
                    g.data() + g.size() &&
                Word() == "R")
                return Ref(number, static_cast<int>(generation));
            at_ = after;
        }
        return Token(w);
    }

private:
    // The delimiters are kept in the text so Write copies the string back unchanged. A hexadecimal
    // string ends at the first ">". A literal string counts nested parentheses, and a backslash
    // skips the byte after it, so "(a\)b)" ends at its last ")".
    Value String() {
        const std::size_t start = at_;
        if (s_[at_] == '<') {
            const std::size_t end = s_.find('>', at_);
            if (end == std::string::npos)
                throw PdfFormatError("niezamknięty napis w pliku PDF");
            at_ = end + 1;
        } else {
            int depth = 0;
            for (; at_ < s_.size(); ++at_) {
                if (s_[at_] == '\\')
                    ++at_;
                else if (s_[at_] == '(')
                    ++depth;
                else if (s_[at_] == ')' && --depth == 0)
                    break;
            }
            if (at_ >= s_.size())
                throw PdfFormatError("niezamknięty napis w pliku PDF");
            ++at_;
        }
        Value v;
        v.kind = Value::kString;
        v.text = s_.substr(start, at_ - start);
        return v;
    }

    const std::string& s_;
    std::size_t at_;
};

struct ObjectEntry {
    // An offset of -1 marks an object that a table lists as free.
    long offset = 0;
    int generation = 0;
};

struct Document {
    const std::string& bytes;
    std::map<long, ObjectEntry> objects;
    Value trailer;
    long lastXref = 0;

    Value Object(long number) const {
        const auto it = objects.find(number);
        if (it == objects.end())
            throw PdfFormatError("brak obiektu " + std::to_string(number) + " w pliku PDF");
        // Reads "number generation obj" at the recorded offset and parses the value that follows.
        // The number must match, but the generation is read and not compared. For a stream object
        // only the dictionary before "stream" is returned.
        Reader r(bytes, static_cast<std::size_t>(it->second.offset));
        if (r.Number() != number)
            throw PdfFormatError("zły adres obiektu " + std::to_string(number) + " w pliku PDF");
        r.Number();
        r.Expect("obj");
        return r.Parse();
    }

    Value Resolve(const Value& v) const { return v.kind == Value::kRef ? Object(v.number) : v; }
};

// The cross-reference tables from the last one back through /Prev; the newest entry of an
// object wins.
Document ReadDocument(const std::string& bytes) {
    Document d{bytes, {}, {}, 0};
    // The last "startxref" in the file belongs to the newest update; 9 is its length, so the
    // number after it is read.
    const std::size_t mark = bytes.rfind("startxref");
    if (mark == std::string::npos)
        throw PdfFormatError("brak \"startxref\" w pliku PDF");
    Reader tail(bytes, mark + 9);
    d.lastXref = tail.Number();
    // seen stops a /Prev chain that leads back to a table already read.
    std::set<long> seen;
    for (long at = d.lastXref;;) {
        if (at < 0 || static_cast<std::size_t>(at) >= bytes.size() || !seen.insert(at).second)
            throw PdfFormatError("zły adres tablicy odsyłaczy w pliku PDF");
        Reader r(bytes, static_cast<std::size_t>(at));
        // Only classic "xref" tables are read; cross-references kept in a stream are refused.
        if (r.Word() != "xref")
            throw PdfFormatError("plik PDF ma strumień odsyłaczy zamiast tablicy");
        while (!r.StartsWith("trailer")) {
            const long first = r.Number();
            const long count = r.Number();
            for (long i = 0; i < count; ++i) {
                const long offset = r.Number();
                const long generation = r.Number();
                const std::string type = r.Word();
                // try_emplace keeps the first entry seen, and tables are read newest first, so a
                // later update overrides an older one. Free entries are stored as well, so an
                // older table cannot bring back an object freed since.
                if (type == "n")
                    d.objects.try_emplace(first + i,
                                          ObjectEntry{offset, static_cast<int>(generation)});
                else if (type == "f")
                    d.objects.try_emplace(first + i, ObjectEntry{-1, 0});
                else
                    throw PdfFormatError("zły wpis tablicy odsyłaczy w pliku PDF");
            }
        }
        r.Expect("trailer");
        const Value trailer = r.Parse();
        // Only the newest trailer is kept, since its /Root, /Size, /Info and /ID describe the file
        // as it now stands.
        if (d.trailer.kind == Value::kNull)
            d.trailer = trailer;
        const Value* prev = trailer.Find("/Prev");
        if (!prev)
            break;
        at = NumberOf<long>(prev->text);
    }
    // Free entries have done their work of shadowing older ones and are removed, so Object throws
    // for them just as for unknown numbers.
    for (auto it = d.objects.begin(); it != d.objects.end();)
        it = it->second.offset < 0 ? d.objects.erase(it) : std::next(it);
    return d;
}

struct Page {
    long number = 0;
    int generation = 0;
    Value dict;
    double mediaTop = 842;  // the upper edge of the page's media box, in points
};

void CollectPages(const Document& d, const Value& node, double inheritedTop, std::vector<Page>& out,
                  int depth) {
    if (depth > 64)
        throw PdfFormatError("drzewo stron pliku PDF jest zapętlone");
    const Value dict = d.Object(node.number);
    double top = inheritedTop;
    // /MediaBox is inherited down the tree: a node's own box replaces its parent's top for itself
    // and every node below it. The fourth number is the upper-right y, so "[0 0 595 842]" gives
    // 842.
    if (const Value* box = dict.Find("/MediaBox")) {
        const Value b = d.Resolve(*box);
        if (b.kind == Value::kArray && b.items.size() == 4)
            top = NumberOf<double>(b.items[3].text);
    }
    const Value* kids = dict.Find("/Kids");
    // A node without /Kids counts as a page. Kids are visited in order, depth first, so out lists
    // the pages in reading order and an index into it is a 0-based page number.
    if (!kids) {
        out.push_back({node.number, node.generation, dict, top});
        return;
    }
    for (const Value& kid : d.Resolve(*kids).items)
        if (kid.kind == Value::kRef)
            CollectPages(d, kid, top, out, depth + 1);
}

// Fixed notation with two decimals, independent of the locale; 742 gives "742.00".
std::string Fixed(double v) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    return std::string(buffer, r.ptr);
}

// A text string as the outline wants it: UTF-16 with its byte-order mark, in hexadecimal.
Value TextString(const std::string& utf8) {
    std::vector<unsigned> units;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80         ? 1
                           : (c >> 5) == 6  ? 2
                           : (c >> 4) == 14 ? 3
                           : (c >> 3) == 30 ? 4
                                            : 1;
        // The mask keeps the lead byte's payload bits and each following byte adds six. "Ą", bytes
        // C4 84, gives 0x04 and then 0x104, written "<FEFF0104>".
        unsigned code = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(length);
        // U+1F600 becomes the surrogate pair D83D DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(0xD800 + (code >> 10));
            units.push_back(0xDC00 + (code & 0x3FF));
        } else {
            units.push_back(code);
        }
    }
    static const char* hex = "0123456789ABCDEF";
    Value v;
    v.kind = Value::kString;
    v.text = "<FEFF";
    for (unsigned u : units)
        for (int shift : {12, 8, 4, 0})
            v.text += hex[(u >> shift) & 0xF];
    v.text += '>';
    return v;
}

// Builds the updated file in a copy of the original bytes. New objects take numbers from the old
// /Size upward, and an existing number may be put again to give that object a new version.
class Update {
public:
    Update(const std::string& pdf, const Document& d) : out_(pdf), d_(d) {
        const Value* size = d.trailer.Find("/Size");
        if (!size)
            throw PdfFormatError("brak /Size w pliku PDF");
        next_ = NumberOf<long>(size->text);
        if (out_.empty() || out_.back() != '\n')
            out_ += '\n';
    }

    long Reserve() { return next_++; }

    void Put(long number, int generation, const Value& v) {
        // The recorded offset is where the "obj" header starts; if a number is put twice, only the
        // later offset is kept.
        written_[number] = {static_cast<long>(out_.size()), generation};
        out_ += std::to_string(number) + ' ' + std::to_string(generation) + " obj\n" + Write(v) +
                "\nendobj\n";
    }

    std::string Finish(const Value& root) {
        const long xref = static_cast<long>(out_.size());
        out_ += "xref\n";
        // std::map keeps the numbers sorted, so each run of consecutive numbers becomes one
        // subsection; 7, 40, 41, 42 give "7 1" and then "40 3".
        for (auto it = written_.begin(); it != written_.end();) {
            auto end = it;
            long count = 0;
            while (end != written_.end() && end->first == it->first + count) {
                ++end;
                ++count;
            }
            out_ += std::to_string(it->first) + ' ' + std::to_string(count) + '\n';
            for (; it != end; ++it) {
                char line[32];
                // Each entry is exactly 20 bytes: a ten-digit offset, a space, a five-digit
                // generation, a space, "n", a space and a newline.
                std::snprintf(line, sizeof line, "%010ld %05d n \n", it->second.offset,
                              it->second.generation);
                out_ += line;
            }
        }
        Value trailer;
        trailer.kind = Value::kDict;
        // next_ is the old /Size plus every number reserved here. /Prev chains to the old table,
        // so readers still find the objects not written again.
        trailer.Set("/Size", Token(std::to_string(next_)));
        trailer.Set("/Root", root);
        for (const char* key : {"/Info", "/ID"})
            if (const Value* v = d_.trailer.Find(key))
                trailer.Set(key, *v);
        trailer.Set("/Prev", Token(std::to_string(d_.lastXref)));
        out_ += "trailer\n" + Write(trailer) + "\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return out_;
    }

private:
    std::string out_;
    const Document& d_;
    long next_ = 0;
    std::map<long, ObjectEntry> written_;
};

// An /XYZ destination whose null left and zoom keep the viewer's current values. The top is turned
// into the page's upward y: media top 842 with place.top 100 gives 742.00. The error message
// counts pages from 1.
Value Destination(const std::vector<Page>& pages, const PdfPlace& place) {
    if (place.page < 0 || static_cast<std::size_t>(place.page) >= pages.size())
        throw PdfFormatError("odsyłacz do strony " + std::to_string(place.page + 1) +
                             ", której nie ma w pliku PDF");
    const Page& p = pages[static_cast<std::size_t>(place.page)];
    return Array({Ref(p.number, p.generation), Name("XYZ"), Value{},
                  Token(Fixed(p.mediaTop - place.top)), Value{}});
}

// The outline items of one level under `parent`, with their children; returns the first and
// last item's numbers.
std::pair<long, long> WriteItems(Update& u, const std::vector<Page>& pages,
                                 const std::vector<PdfOutlineItem>& items, long parent) {
    // All siblings get their numbers before any is written, so each can name its /Prev and /Next;
    // children reserve theirs afterwards. Callers pass only non-empty lists, since the outline is
    // checked first and children only when present, so front and back exist.
    std::vector<long> numbers;
    for (std::size_t i = 0; i < items.size(); ++i)
        numbers.push_back(u.Reserve());
    for (std::size_t i = 0; i < items.size(); ++i) {
        Value v;
        v.kind = Value::kDict;
        v.Set("/Title", TextString(items[i].title));
        v.Set("/Parent", Ref(parent));
        if (i > 0)
            v.Set("/Prev", Ref(numbers[i - 1]));
        if (i + 1 < items.size())
            v.Set("/Next", Ref(numbers[i + 1]));
        if (!items[i].children.empty()) {
            const auto [first, last] = WriteItems(u, pages, items[i].children, numbers[i]);
            v.Set("/First", Ref(first));
            v.Set("/Last", Ref(last));
            // Closed: a chapter shows its sections when it is opened.
            v.Set("/Count", Token(std::to_string(-static_cast<long>(items[i].children.size()))));
        }
        v.Set("/Dest", Destination(pages, items[i].place));
        u.Put(numbers[i], 0, v);
    }
    return {numbers.front(), numbers.back()};
}

}  // namespace

std::string WithOutlineAndLinks(const std::string& pdf, const std::vector<PdfOutlineItem>& outline,
                                const std::vector<PdfLink>& links) {
    const Document d = ReadDocument(pdf);
    const Value* rootRef = d.trailer.Find("/Root");
    if (!rootRef || rootRef->kind != Value::kRef)
        throw PdfFormatError("plik PDF nie wskazuje katalogu");
    Value catalog = d.Object(rootRef->number);
    const Value* pagesRef = catalog.Find("/Pages");
    if (!pagesRef || pagesRef->kind != Value::kRef)
        throw PdfFormatError("katalog pliku PDF nie wskazuje stron");
    std::vector<Page> pages;
    CollectPages(d, *pagesRef, 842, pages, 0);

    Update u(pdf, d);
    // The links of each page join the annotations it has: a new version of its array, or of
    // the page itself when the array is written in it.
    std::map<int, std::vector<const PdfLink*>> byPage;
    // Every link's page is checked before anything is written. The links are grouped in a std::map
    // so each page is written again only once, in page order.
    for (const PdfLink& link : links) {
        if (link.page < 0 || static_cast<std::size_t>(link.page) >= pages.size())
            throw PdfFormatError("odsyłacz na stronie " + std::to_string(link.page + 1) +
                                 ", której nie ma w pliku PDF");
        byPage[link.page].push_back(&link);
    }
    for (const auto& [index, pageLinks] : byPage) {
        Page& page = pages[static_cast<std::size_t>(index)];
        std::vector<Value> annotations;
        for (const PdfLink* link : pageLinks) {
            Value a;
            a.kind = Value::kDict;
            a.Set("/Type", Name("Annot"));
            a.Set("/Subtype", Name("Link"));
            // top and height are measured down from the page top, so media top 842, top 100 and
            // height 12 give a /Rect from y 730 to 742.
            const double bottom = page.mediaTop - link->top - link->height;
            a.Set("/Rect", Array({Token(Fixed(link->left)), Token(Fixed(bottom)),
                                  Token(Fixed(link->left + link->width)),
                                  Token(Fixed(page.mediaTop - link->top))}));
            a.Set("/Border", Array({Token("0"), Token("0"), Token("0")}));
            a.Set("/Dest", Destination(pages, link->target));
            const long number = u.Reserve();
            u.Put(number, 0, a);
            annotations.push_back(Ref(number));
        }
        const Value* existing = page.dict.Find("/Annots");
        // When /Annots is a reference, the array object is written again under its own number and
        // generation and the page stays as it is. An inline array, or no array, means the page
        // dictionary itself is written again with the longer array.
        if (existing && existing->kind == Value::kRef) {
            const auto entry = d.objects.at(existing->number);
            Value array = d.Object(existing->number);
            if (array.kind != Value::kArray)
                throw PdfFormatError("lista adnotacji strony nie jest tablicą");
            array.items.insert(array.items.end(), annotations.begin(), annotations.end());
            u.Put(existing->number, entry.generation, array);
        } else {
            Value array = existing ? *existing : Array({});
            array.items.insert(array.items.end(), annotations.begin(), annotations.end());
            page.dict.Set("/Annots", array);
            u.Put(page.number, page.generation, page.dict);
        }
    }
    if (!outline.empty()) {
        // The root is reserved before the items so their /Parent entries can name it.
        const long root = u.Reserve();
        const auto [first, last] = WriteItems(u, pages, outline, root);
        Value outlines;
        outlines.kind = Value::kDict;
        outlines.Set("/Type", Name("Outlines"));
        outlines.Set("/First", Ref(first));
        outlines.Set("/Last", Ref(last));
        // A positive /Count shows the top-level items at once, while each item's negative count
        // keeps its children folded.
        outlines.Set("/Count", Token(std::to_string(outline.size())));
        u.Put(root, 0, outlines);
        catalog.Set("/Outlines", Ref(root));
        catalog.Set("/PageMode", Name("UseOutlines"));
    }
    // The catalog is written again even without an outline, keeping its number and generation, so
    // the new trailer's /Root can name it by the old reference.
    u.Put(rootRef->number, d.objects.at(rootRef->number).generation, catalog);
    return u.Finish(*rootRef);
}

}  // namespace tervana::manual
