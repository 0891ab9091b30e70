/*
 * Takes an exercise line apart into code, gap, words and option, and writes it back from them.
 * read() finds the shape by the code, and the shape decides how the payload is split, which
 * character cuts a word and whether "[" is a mark. Cuts are places in a word's text with its
 * braces, and two helpers turn them into counts of letters and back.
 */
#include "linefields.h"

#include "lessonline.h"

namespace {

// A word that begins with "[" is marked; the closing "]" goes with the mark.
WordField unmark(QString token, bool marks) {
    const bool marked = marks && token.startsWith(u'[');
    if (marked) {
        token.remove(0, 1);
        // A word without its closing "]" is marked too, and cutWord() then writes it with one.
        if (token.endsWith(u']')) {
            token.chop(1);
        }
    }
    return {token, {}, marked};
}

WordField fieldOf(const QString &token, const LineShape &shape, bool marks) {
    const WordField unmarked = unmark(token, marks);
    // The brackets go first, or they would count in the places of the cuts. wordFromCut() knows
    // nothing of the mark, so it is carried over afterwards.
    WordField field = wordFromCut(unmarked.text, shape.cutMark);
    field.marked = unmarked.marked;
    return field;
}

} // namespace

// With "-" as the mark, "ma-man" gives the text "maman" and the cut 2, counted without the marks.
// A null mark leaves the text whole.
WordField wordFromCut(const QString &written, QChar cutMark) {
    WordField word;
    for (const QChar letter : written) {
        if (!cutMark.isNull() && letter == cutMark) {
            // A mark before the first letter cuts nothing, and two marks in a row make one cut.
            if (!word.text.isEmpty() && !word.cuts.contains(int(word.text.size()))) {
                word.cuts.append(int(word.text.size()));
            }
        } else {
            word.text.append(letter);
        }
    }
    // A mark after the last letter has left a cut at the word's end, where no syllable begins.
    word.cuts.removeAll(int(word.text.size()));
    return word;
}

QString cutWord(const WordField &word, QChar cutMark) {
    QString text = word.text;
    if (!cutMark.isNull()) {
        QList<int> cuts = word.cuts;
        // The last cut goes in first, so that the places before it stay right: "abcdef" with 2 and
        // 4 becomes "abcd-ef", then "ab-cd-ef".
        std::sort(cuts.begin(), cuts.end(), std::greater<>());
        for (const int cut : cuts) {
            if (cut > 0 && cut < text.size()) {
                text.insert(cut, cutMark);
            }
        }
    }
    return word.marked ? u'[' + text + u']' : text;
}

QString lettersOf(const QString &text) {
    QString letters = text;
    letters.remove(u'{').remove(u'}');
    return letters;
}

// The cut 2 gives 2 in "ma{man}", before the brace, and 4 in "{ma}man", after it. A cut past the
// last letter is dropped.
QList<int> cutsInText(const QString &text, const QList<int> &letterCuts) {
    QList<int> cuts;
    int letter = 0;
    for (int at = 0; at < text.size(); ++at) {
        if (text.at(at) == u'{' || text.at(at) == u'}') {
            continue;
        }
        if (letterCuts.contains(letter)) {
            // A cut before the first red letter goes before its brace.
            cuts.append(at > 0 && text.at(at - 1) == u'{' ? at - 1 : at);
        }
        ++letter;
    }
    return cuts;
}

LineFields LineFields::read(const QString &line) {
    LineFields fields;
    const LessonLine lesson(line);
    fields.code = lesson.code;
    // A shorter line keeps the three blanks that gap starts with.
    if (line.size() >= 5) {
        fields.gap = line.mid(2, 3);
    }
    fields.option = lesson.option;
    fields.shape = LineShape::of(lesson.code);
    // Without a shape no words are read, and line() would give such a line back without its
    // payload.
    if (fields.shape == nullptr) {
        return fields;
    }
    const LineShape &shape = *fields.shape;
    // A payload that is one word is not split, as its blanks may be cuts. There "[" is a mark for
    // either kind of answer; among several words it is one for Answer::Word and otherwise stays in
    // the text.
    if (shape.words == LineShape::Words::One) {
        fields.words.append(
            fieldOf(lesson.payload, shape, shape.answer != LineShape::Answer::None));
    } else {
        for (const QString &token : lesson.words()) {
            fields.words.append(fieldOf(token, shape, shape.answer == LineShape::Answer::Word));
        }
    }
    return fields;
}

LineFields LineFields::fresh(const LineShape &shape) {
    // Going through read() gives the example the same cuts and marks as a line from a file.
    return read(shape.code() + QStringLiteral("   ") + shape.example);
}

QString LineFields::line() const {
    QString payload;
    if (shape != nullptr) {
        QStringList tokens;
        for (const WordField &word : words) {
            tokens.append(cutWord(word, shape->cutMark));
        }
        payload = tokens.join(u' ');
    }
    QString text = code + gap + payload;
    if (!option.isNull()) {
        text += QStringLiteral(" |  | ") + option;
    }
    return text;
}

// The way back from cutsInText(): in "ma{man}" the places 2 and 3, on either side of the brace,
// both come to the letter 2 and are kept once. A cut before the first letter or at the end of the
// text is dropped.
QList<int> letterCuts(const QString &text, const QList<int> &textCuts) {
    QList<int> cuts;
    int letter = 0;
    for (int at = 0; at < text.size(); ++at) {
        if (textCuts.contains(at) && letter > 0 && !cuts.contains(letter)) {
            cuts.append(letter);
        }
        if (text.at(at) != u'{' && text.at(at) != u'}') {
            ++letter;
        }
    }
    return cuts;
}
