/*
 * Checks the syllable cuts proposed for French words, written with a dot at each cut. An expected
 * form such as "la.pin" also supplies the input, since taking out its dots gives the word as
 * typed. One test names a rule for each word and demands an exact result, another measures the
 * share of right cuts over a larger table, and the last runs the proposer without its pattern
 * file. The proposer is built on a pattern table that the tests share.
 */
#include "hyphenpatterns.h"
#include "syllableproposer.h"
#include "testmain.h"

#include <QTest>

namespace {

// Common words of early reading, cut as a reading teacher writes them in a lesson.
const char *const kTable[] = {
    // animals
    "chat",
    "chien",
    "la.pin",
    "sou.ris",
    "vache",
    "che.val",
    "poule",
    "ca.nard",
    "mou.ton",
    "co.chon",
    "é.lé.phant",
    "gi.rafe",
    "lion",
    "ti.gre",
    "zè.bre",
    "singe",
    "loup",
    "re.nard",
    "ours",
    "oi.seau",
    "pois.son",
    "tor.tue",
    "es.car.got",
    "pa.pil.lon",
    "cro.co.dile",
    "hé.ris.son",
    "hi.bou",
    "pan.da",
    "kan.gou.rou",
    "dau.phin",
    "ba.leine",
    "re.quin",
    "crabe",
    "chè.vre",
    "âne",
    "cha.meau",
    "a.gneau",
    "phoque",
    "mous.tique",
    "guêpe",
    "che.nille",
    // food
    "pom.me",
    "ba.nane",
    "to.mate",
    "ca.rot.te",
    "sa.lade",
    "gâ.teau",
    "cho.co.lat",
    "pain",
    "lait",
    "fro.mage",
    "con.fi.ture",
    "o.range",
    "ci.tron",
    "fraise",
    "ce.rise",
    "poire",
    "rai.sin",
    "me.lon",
    "soupe",
    "tarte",
    "bon.bon",
    "bis.cuit",
    "su.cre",
    "beur.re",
    "œuf",
    "riz",
    "pâtes",
    "frite",
    "pu.rée",
    "pou.let",
    "jam.bon",
    "crêpe",
    "miel",
    "a.bri.cot",
    "a.na.nas",
    "noi.set.te",
    "lé.gume",
    "ha.ri.cot",
    "ra.dis",
    "na.vet",
    "po.ti.ron",
    "cour.get.te",
    "poi.vron",
    "o.live",
    "li.mo.nade",
    "ba.guet.te",
    // school
    "é.cole",
    "car.ta.ble",
    "cra.yon",
    "ca.hier",
    "li.vre",
    "sty.lo",
    "gom.me",
    "rè.gle",
    "ci.seaux",
    "col.le",
    "ta.bleau",
    "maî.tres.se",
    "clas.se",
    "ré.cré.a.tion",
    "é.lève",
    "lec.ture",
    "des.sin",
    "pein.ture",
    "mu.sique",
    "chan.son",
    "his.toire",
    "i.mage",
    "let.tre",
    "page",
    "mot",
    "phrase",
    "can.tine",
    "trous.se",
    "bu.reau",
    "chaise",
    "ta.ble",
    "porte",
    "fe.nê.tre",
    // home and things
    "mai.son",
    "cui.sine",
    "cham.bre",
    "lit",
    "lampe",
    "té.lé.vi.sion",
    "té.lé.phone",
    "or.di.na.teur",
    "voi.ture",
    "vé.lo",
    "mo.to",
    "ba.teau",
    "a.vion",
    "ca.mion",
    "train",
    "fu.sée",
    "bal.lon",
    "pou.pée",
    "ro.bot",
    "do.mi.no",
    "bi.cy.clet.te",
    "pa.ra.pluie",
    "cha.peau",
    "man.teau",
    "pan.ta.lon",
    "che.mise",
    "robe",
    "jupe",
    "chaus.sure",
    "chaus.set.te",
    "bon.net",
    "é.charpe",
    "gant",
    "lu.net.tes",
    "mon.tre",
    "clé",
    "cou.teau",
    "four.chet.te",
    "cuil.lère",
    "as.siet.te",
    "ver.re",
    "bou.teil.le",
    "tas.se",
    "bol",
    "cas.se.role",
    "sa.von",
    "ser.viet.te",
    "bros.se",
    "peigne",
    "mi.roir",
    "ta.xi",
    "ki.wi",
    "yo.yo",
    "py.ja.ma",
    "no.yau",
    "tu.yau",
    "vo.yage",
    "pho.to",
    "vi.dé.o",
    "ki.mo.no",
    // nature and time
    "so.leil",
    "lune",
    "é.toile",
    "pluie",
    "neige",
    "ar.bre",
    "fleur",
    "herbe",
    "fo.rêt",
    "mon.tagne",
    "ri.vière",
    "mer",
    "plage",
    "sa.ble",
    "ro.cher",
    "cail.lou",
    "jar.din",
    "pe.louse",
    "tu.lipe",
    "rose",
    "mar.gue.rite",
    "o.rage",
    "vent",
    "nuit",
    "ma.tin",
    "soir",
    "hi.ver",
    "é.té",
    "prin.temps",
    "cham.pi.gnon",
    "sa.me.di",
    "di.manche",
    "lun.di",
    "mar.di",
    "jeu.di",
    "ven.dre.di",
    "mer.cre.di",
    "se.maine",
    "an.née",
    // people and the body
    "pa.pa",
    "ma.man",
    "bé.bé",
    "gar.çon",
    "frère",
    "sœur",
    "a.mi",
    "en.fant",
    "tête",
    "main",
    "pied",
    "bouche",
    "nez",
    "che.veux",
    "dent",
    "doigt",
    "jambe",
    "ge.nou",
    "ven.tre",
    "dos",
    "bras",
    "cou",
    "vi.sage",
    "roi",
    "reine",
    "châ.teau",
    "prin.ces.se",
    "pi.rate",
    "sor.cière",
    "dra.gon",
    "fée",
    "lu.tin",
    "gé.ant",
    "fan.tôme",
    "ca.deau",
    "an.ni.ver.saire",
    "fête",
    "bou.gie",
    "pia.no",
    "gui.tare",
    "tam.bour",
    "vio.lon",
    "trom.pet.te",
    "thé.â.tre",
    "ma.ïs",
    "no.ël",
    // colours and numbers
    "rouge",
    "bleu",
    "vert",
    "jaune",
    "noir",
    "blanc",
    "vio.let",
    "mar.ron",
    "gris",
    "deux",
    "trois",
    "qua.tre",
    "cinq",
    "six",
    "sept",
    "huit",
    "neuf",
    "dix",
    "onze",
    "douze",
    "treize",
    "quinze",
    "seize",
    "vingt",
    "mil.le",
    // doing and being
    "man.ger",
    "cou.rir",
    "sau.ter",
    "dan.ser",
    "chan.ter",
    "dor.mir",
    "lire",
    "é.crire",
    "des.si.ner",
    "re.gar.der",
    "par.ler",
    "mar.cher",
    "na.ger",
    "tom.ber",
    "fi.nir",
    "par.tir",
    "ve.nir",
    "boire",
    "rire",
    "pleu.rer",
    "ca.cher",
    "cher.cher",
    "trou.ver",
    "ran.ger",
    "la.ver",
    "ai.mer",
    "ha.bi.ter",
    "ar.ri.ver",
    "at.tra.per",
    "ou.vrir",
    "fer.mer",
    "pe.tit",
    "grand",
    "jo.li",
    "gen.til",
    "mé.chant",
    "con.tent",
    "triste",
    "ra.pide",
    "chaud",
    "froid",
    "ma.lade",
    "fa.cile",
    "dif.fi.cile",
    "heu.reux",
    "fa.ti.gué",
    // places
    "vil.le",
    "vil.lage",
    "rue",
    "route",
    "parc",
    "pis.cine",
    "ma.ga.sin",
    "mar.ché",
    "hô.pi.tal",
    "bou.lan.ge.rie",
    "phar.ma.cie",
    "bi.blio.thèque",
    "ferme",
    "cirque",
    "sa.pin",
    "ta.pis",
    "ca.na.pé",
    "ci.né.ma",
    "ham.ster",
};

// Gives the word to be cut from its expected form: "é.lé.phant" becomes "éléphant". It works on a
// copy, so the expected form stays whole for the comparison. A word with a real dot could not be
// tested this way.
QString unmarked(const QString &cut) {
    return QString(cut).remove(u'.');
}

} // namespace

// The syllable cuts that the lesson room proposes for the words a teacher types.
class TestSyllableProposer : public QObject {
    Q_OBJECT

    HyphenPatterns patterns_;
    // Takes patterns_, so it must stay declared after it to receive a table that is already built.
    SyllableProposer proposer_{patterns_};

private Q_SLOTS:
    // A failure here makes Qt Test skip the tests that follow, so a pattern file that was not
    // found is not mistaken for a series of wrong cuts.
    void initTestCase() { QVERIFY(patterns_.isLoaded()); }

    void eachRule_data() {
        // One column is enough: the row's name states the rule, and its word is both the input,
        // once the dots are out, and the result.
        QTest::addColumn<QString>("expected");
        QTest::addRow("letters of one sound stay together") << "cho.co.lat";
        // The "gu" opens the second syllable whole. The doubled t is parted, and its "te" stays
        // apart in spite of the final e.
        QTest::addRow("qu and gu before a vowel are one consonant") << "ba.guet.te";
        QTest::addRow("one consonant begins the next syllable") << "ca.na.pé";
        // The rule lets é stand as a syllable of its own; "ph" then moves whole to the last one.
        QTest::addRow("a vowel that begins a word stands alone") << "é.lé.phant";
        QTest::addRow("two consonants are parted") << "par.tir";
        // The order of the letters decides: "tr" opens a syllable here, while the "rt" of "partir"
        // above is split.
        QTest::addRow("a consonant and r stay together") << "ci.tron";
        // Of r, b, r the first closes the syllable and "br" opens the next.
        QTest::addRow("of three consonants, the pair with r begins") << "ar.bre";
        // "mst" holds no pair with r or l to settle the cut, so the patterns place it after the m.
        QTest::addRow("the patterns part a long run of consonants") << "ham.ster";
        QTest::addRow("a doubled consonant is parted") << "pa.pil.lon";
        // The é and the a are parted, but "tion" stays whole: not every two vowels in a row are
        // cut.
        QTest::addRow("é is parted from the vowel after it") << "ré.cré.a.tion";
        QTest::addRow("ï is parted from the vowel before it") << "ma.ïs";
        QTest::addRow("y between two vowels begins a syllable") << "cra.yon";
        // Without this rule the word would be "é.co.le"; the last cut is dropped because its
        // syllable has only a mute e.
        QTest::addRow("a final mute e joins the syllable before") << "é.cole";
        // "tar.te" loses its only cut, so the word comes back without any dot.
        QTest::addRow("also after a consonant that ends a syllable") << "tarte";
        QTest::addRow("a final es as well") << "pâtes";
        // The exception to the mute e rule: the "me" stays a syllable, where "tarte" above loses
        // its cut.
        QTest::addRow("not after a doubled consonant") << "pom.me";
        QTest::addRow("not after a consonant and l") << "ta.ble";
        // An exception to the parting of é from the vowel after it, which would otherwise give
        // "fu.sé.e".
        QTest::addRow("a final ée stays one sound") << "fu.sée";
        // The capital has to come back in the result as it was typed.
        QTest::addRow("capitals are cut as small letters") << "Lé.o";
        // The é counts as the beginning of a word after the apostrophe, so it stands alone. The
        // apostrophe itself already parts the words and gets no dot.
        QTest::addRow("an apostrophe parts two words") << "l'é.cole";
        // The final e of "arrête" is mute although letters follow the hyphen, so each part is cut
        // as a word of its own.
        QTest::addRow("a hyphen parts two words") << "ar.rête-toi";
        QTest::addRow("one letter") << "a";
        // Empty input must give an empty result, without a dot.
        QTest::addRow("nothing") << "";
    }
    void eachRule() {
        QFETCH(QString, expected);
        QCOMPARE(proposer_.marked(unmarked(expected)), expected);
    }

    // Right for at least 95 words in 100 of the table before any correction.
    void aTableOfEarlyReadingWords() {
        QStringList wrong;
        for (const char *cut : kTable) {
            // The accented letters take two bytes in the table; decoding makes each one a single
            // letter, so cuts do not fall inside it.
            const QString expected = QString::fromUtf8(cut);
            const QString proposed = proposer_.marked(unmarked(expected));
            if (proposed != expected) {
                wrong.append(QStringLiteral("%1 (attendu %2)").arg(proposed, expected));
            }
        }
        // The count comes from the array itself, so words can be added or removed without touching
        // this test.
        const auto total = static_cast<int>(std::size(kTable));
        const int right = total - int(wrong.size());
        // Printed on success too, so a drop in quality shows before it reaches the limit below.
        qInfo().noquote() << QStringLiteral("%1 mots justes sur %2 (%3 %)")
                                 .arg(right)
                                 .arg(total)
                                 .arg(100.0 * right / total, 0, 'f', 1);
        // The misses are listed even when the test passes, each with the form that was expected.
        if (!wrong.isEmpty()) {
            qInfo().noquote() << "proposés autrement :" << wrong.join(QStringLiteral(", "));
        }
        // Keeps the share meaningful: a table cut down to a few easy words would pass the next
        // check but not this one.
        QVERIFY(total >= 200);
        // Whole numbers avoid any rounding at the limit: of 300 words, 285 right gives 28500 on
        // both sides and passes, while 284 does not.
        QVERIFY2(right * 100 >= total * 95, qPrintable(wrong.join(u' ')));
    }

    void withoutPatternsTheRulesStillCut() {
        // The path leads to no file, so this table has no patterns to offer; the proposer must
        // still work from its own rules.
        const HyphenPatterns none(QStringLiteral("/nonexistent/hyph_fr.dic"));
        const SyllableProposer alone(none);
        QCOMPARE(alone.marked(QStringLiteral("chocolat")), QStringLiteral("cho.co.lat"));
        // cuts() gives places and not a marked word: the é stands alone, hence 1, and the mute e
        // adds no cut at 3.
        QCOMPARE(alone.cuts(QStringLiteral("école")), (QList<int>{1}));
    }
};

SUITE_TEST_GUILESS_MAIN(TestSyllableProposer)
#include "tst_syllableproposer.moc"
