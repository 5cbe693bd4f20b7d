/*
 * Follows a worksheet from its template to the marking: the template text is parsed, a seed picks
 * a variant for each student, the variants go out as CSV and come back, and the students' answers
 * are judged against the computed steps. The template and variant tests share one sample text and
 * replace single lines of it, so their line numbers and counts depend on its exact wording. The
 * marking tests use a small run written by hand and need no parser. Faults come back as an empty
 * result with a message, and the tests look for a telling fragment of it and not the whole
 * sentence.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "answer_check.h"
#include "worksheet_csv.h"
#include "worksheet_template.h"
#include "worksheet_variant.h"

namespace kalmerostin {
namespace {

constexpr char cubic[] = R"(# the worked cubic with two parameters
function = a*x^3-b*x-5
a = 1..3 step 1
b = 1..4 step 0.5
start = 2
end = 3
precision = 0.0001
method = regula-falsi
steps = 3
columns = a, b, x, fx, moved
)";

// Parses a text that is expected to be good. A failure is reported with its line, and an empty
// template is handed back, so the caller never dereferences an empty optional.
WorksheetTemplate parsed(const std::string& text) {
    TemplateError error;
    auto t = parseWorksheetTemplate(text, error);
    EXPECT_TRUE(t) << error.line << ": " << error.what;
    return t.value_or(WorksheetTemplate{});
}

TEST(WorksheetTemplate, ReadsKeysRangesAndTolerances) {
    const WorksheetTemplate t = parsed(std::string(cubic) + "tolerance.x = 0.001\ntolerance.fx = 3 digits\n");
    EXPECT_EQ(t.function, "a*x^3-b*x-5");
    ASSERT_EQ(t.parameters.size(), 2u);
    EXPECT_EQ(t.parameters[0].values, (std::vector<double>{1, 2, 3}));
    // 0.5 steps land on their decimals, the last one on HIGH.
    EXPECT_EQ(t.parameters[1].values, (std::vector<double>{1, 1.5, 2, 2.5, 3, 3.5, 4}));
    EXPECT_EQ(t.task.steps, 3);
    EXPECT_EQ(t.task.columns.size(), 5u);
    // Index 2 is x and index 3 is fx, in the order a, b, x, fx. Column a, given no tolerance of
    // its own, keeps the default.
    EXPECT_EQ(t.task.tolerances[2], (Tolerance{Tolerance::Kind::Absolute, 0.001, 0}));
    EXPECT_EQ(t.task.tolerances[3], (Tolerance{Tolerance::Kind::Significant, 0, 3}));
    EXPECT_EQ(t.task.tolerances[0], defaultTolerance(AnswerColumn::A));
    // A tenth never drifts to 0.30000000000000004.
    const WorksheetTemplate tenths =
        parsed(std::string(cubic).replace(std::string(cubic).find("b = 1..4 step 0.5"), 17, "b = 0.1..0.5 step 0.1"));
    // The comparison is exact, so values made by adding 0.1 repeatedly, or as 3 * 0.1, would fail
    // at the third one.
    EXPECT_EQ(tenths.parameters[1].values, (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5}));
}

TEST(WorksheetTemplate, NamesTheLineAndTheFault) {
    struct Case {
        const char* name;
        const char* line;  // a line of the template
        std::string edit;  // what it becomes
        // Counted from 1; 0 when no single line is to blame, as with a key that is missing
        // altogether.
        std::size_t at;    // the line named
        const char* words;
    };
    const Case cases[] = {
        {"no equals sign", "steps = 3", "steps 3", 9, "KEY = VALUE"},
        {"steps not a number", "steps = 3", "steps = three", 9, "steps"},
        {"steps too many", "steps = 3", "steps = 31", 9, "steps"},
        {"unknown key", "steps = 3", "colour = red", 9, "nieznany klucz"},
        {"x is no parameter", "steps = 3", "x = 1..2 step 1", 9, "nieznany klucz"},
        {"a key twice", "steps = 3", "steps = 3\nstart = 1", 10, "dwa razy"},
        {"range without step", "b = 1..4 step 0.5", "b = 1..2", 4, "brak kroku"},
        {"range upside down", "b = 1..4 step 0.5", "b = 3..1 step 1", 4, "mniejsze niż"},
        {"range of zero step", "b = 1..4 step 0.5", "b = 1..3 step 0", 4, "większy od 0"},
        {"parameter not used", "steps = 3", "steps = 3\nc = 1", 10, "nie ma w funkcji"},
        {"unknown method", "method = regula-falsi", "method = halley", 8, "nieznana metoda"},
        {"decimal comma", "precision = 0.0001", "precision = 0,0001", 7, "kropką dziesiętną"},
        {"bad tolerance", "steps = 3", "steps = 3\ntolerance.x = -1", 10, "tolerancja"},
        {"tolerance of moved", "steps = 3", "steps = 3\ntolerance.moved = 1", 10, "tolerancja"},
        {"no value", "end = 3", "end =", 6, "nie ma wartości"},
        {"missing steps", "steps = 3", "", 0, "brak \"steps\""},
    };
    for (const Case& c : cases) {
        std::string text = cubic;
        // The searched text has to occur in the sample: a position of npos would make replace()
        // throw. When the sample's wording changes, these cases change with it.
        text.replace(text.find(c.line), std::string_view(c.line).size(), c.edit);
        TemplateError error;
        EXPECT_FALSE(parseWorksheetTemplate(text, error)) << c.name;
        EXPECT_EQ(error.line, c.at) << c.name << ": " << error.what;
        EXPECT_NE(error.what.find(c.words), std::string::npos) << c.name << ": " << error.what;
    }
    TemplateError error;
    std::string text = cubic;
    text.replace(text.find("a*x^3"), 5, "a*x^^3");
    EXPECT_FALSE(parseWorksheetTemplate(text, error));
    EXPECT_EQ(error.line, 2u);
    EXPECT_NE(error.what.find("nie jest wyrażeniem"), std::string::npos) << error.what;
    text = cubic;
    text.replace(text.find("columns = a, b, x, fx, moved"), 28, "columns = a, y");
    EXPECT_FALSE(parseWorksheetTemplate(text, error));
    EXPECT_NE(error.what.find("nieznana kolumna \"y\""), std::string::npos) << error.what;
}

TEST(WorksheetTemplate, FillsParametersAsWholeNamesOnly) {
    // The names alone matter here, so the value lists stay empty. The values come from the third
    // argument, matched by position.
    const std::vector<Parameter> params = {{'a', {}}, {'b', {}}, {'c', {}}};
    // exp, abs and the constant e keep their letters; a negative value is
    // parenthesised, so -b*x with b = -2 stays a product.
    EXPECT_EQ(fillParameters("a*exp(x)-abs(b*x)+c*e+2e-3", params, {1.5, -2, 3}), "1.5*exp(x)-abs((-2)*x)+3*e+2e-3");
    // Positive values go in without parentheses, and c, which the expression doesn't use, leaves
    // no trace.
    EXPECT_EQ(fillParameters("x^a-b", params, {2, 0.25, 0}), "x^2-0.25");
}

TEST(WorksheetVariants, SameSeedSameClassAndEveryVariantGood) {
    const WorksheetTemplate t = parsed(cubic);
    std::string why;
    // Twelve students, seed 42. The second call has to repeat the first exactly, so that a class
    // can be made again from its template and seed.
    const auto first = chooseVariants(t, 12, 42, why);
    const auto again = chooseVariants(t, 12, 42, why);
    ASSERT_TRUE(first && again) << why;
    EXPECT_EQ(variantsCsv(first->variants), variantsCsv(again->variants));
    // x^3 - b x - 5 with a >= 2 has no sign change on [2, 3]: only a = 1
    // with b above 1.5 is good, five variants, shared round the class.
    EXPECT_EQ(first->distinct, 5);
    for (std::size_t s = 0; s < first->variants.size(); ++s) {
        const WorksheetVariant& v = first->variants[s];
        EXPECT_EQ(v.student, static_cast<int>(s) + 1);
        EXPECT_EQ(v.parameterValues[0], 1);
        // With a = 1, f(2) = 3 - 2b and f(3) = 22 - 3b. At b = 1.5 the left end is exactly zero,
        // which does not count as a change of sign, so the good values are 2, 2.5, 3, 3.5 and 4.
        EXPECT_GT(v.parameterValues[1], 1.5);
        const auto& steps = first->runs[s].steps;
        ASSERT_EQ(steps.size(), 3u);
        // Stops one short of the end, as each step is compared with its successor. When a moved,
        // the next step has this x as its a and keeps b; when b moved, the other way round.
        for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
            // The end said to move is the one the next step starts without.
            EXPECT_EQ(steps[k + 1].a, steps[k].moved == 'a' ? steps[k].x : steps[k].a);
            EXPECT_EQ(steps[k + 1].b, steps[k].moved == 'b' ? steps[k].x : steps[k].b);
        }
    }
    const auto other = chooseVariants(t, 12, 43, why);
    ASSERT_TRUE(other);
    EXPECT_NE(variantsCsv(first->variants), variantsCsv(other->variants));
}

TEST(WorksheetVariants, RefusesATemplateWithNoGoodVariantAndSaysWhy) {
    std::string text = cubic;
    text.replace(text.find("a = 1..3 step 1"), 15, "a = 2..3 step 1");
    std::string why;
    EXPECT_FALSE(chooseVariants(parsed(text), 5, 1, why));
    // Two values of a times seven of b make the 14. With a at least 2, f(2) is 11 - 2b or more,
    // which is positive for b up to 4, so both ends lie above zero.
    EXPECT_NE(why.find("żaden z 14 sprawdzonych wariantów"), std::string::npos) << why;
    EXPECT_NE(why.find("f(x) = "), std::string::npos) << why;
    // A run that meets the precision before its last step is a dead end too.
    text = cubic;
    text.replace(text.find("a = 1..3 step 1"), 15, "a = 1");
    text.replace(text.find("b = 1..4 step 0.5"), 17, "b = 2");
    // a = 1 and b = 2 do bracket a root, so only the length can be at fault. The parser still
    // takes 30 steps, while 31 is refused above; the run meets 0.0001 sooner than that.
    text.replace(text.find("steps = 3"), 9, "steps = 30");
    EXPECT_FALSE(chooseVariants(parsed(text), 1, 1, why));
    EXPECT_NE(why.find("spełnia już precyzję"), std::string::npos) << why;
}

TEST(WorksheetCsv, VariantsReadBackAndCellsAreQuoted) {
    const WorksheetTemplate t = parsed(std::string(cubic) + "tolerance.fx = 3 digits\n");
    std::string why;
    auto chosen = chooseVariants(t, 3, 5, why);
    ASSERT_TRUE(chosen) << why;
    // Put in after the choice, so it tests the quoting alone; the runs still belong to the old
    // function.
    chosen->variants[0].function = "max(x,1)-2";  // a comma in a cell
    const std::string text = variantsCsv(chosen->variants);
    std::string error;
    const auto back = readVariantsCsv(text, error);
    ASSERT_TRUE(back) << error;
    // Writing the variants again has to give the same text, which covers each field the file
    // holds.
    EXPECT_EQ(variantsCsv(*back), text);
    EXPECT_EQ((*back)[0].function, "max(x,1)-2");
    EXPECT_EQ((*back)[1].task.tolerances[3].digits, 3);

    // A spreadsheet's semicolons, quotes and byte order mark.
    const CsvTable table = readCsv("\xEF\xBB\xBFstudent;step;x\r\n1;\"2\";\"2,5\"\r\n\r\n");
    EXPECT_EQ(table.separator, ';');
    // The header and one row of data; the blank line at the end makes no row.
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1].cells, (std::vector<std::string>{"1", "2", "2,5"}));
    EXPECT_EQ(table.rows[1].line, 2u);
}

// One step of the plain method on x^3 - 2x - 5 over [2, 3], and the next.
struct Fixture {
    WorksheetVariant variant;
    VariantRun run;
    Fixture() {
        variant.task.steps = 2;
        variant.task.columns = {allAnswerColumns.begin(), allAnswerColumns.end()};
        // Each step is a, b, x, f(x) and the end that moves. From f(2) = -1 and f(3) = 16 the
        // first x is 35/17, about 2.0588. Its value is negative like f(2), so a moves, and the
        // second step starts from [2.0588, 3].
        run.steps = {{2, 3, 2.0588236f, -0.390799, 'a'}, {2.0588236f, 3, 2.0812636f, -0.147204, 'a'}};
    }
};

TEST(AnswerCheck, JudgesEachKindOfMistake) {
    const Fixture f;
    struct Case {
        std::size_t step;
        AnswerColumn column;
        // In the moved column the answer is a number too: 0 stands for a and 1 for b.
        double given;
        // Empty when the answer is accepted.
        std::optional<MistakeKind> kind;
    };
    // A wrong x is told apart by where it lies: 2.5 is the middle of [2, 3], 2.06 and 2.058 are
    // the true 2.0588 with fewer places, and 2.7 fits neither. In step 2 the answer is also held
    // against step 1: an a of 2.5 is what bisection would have carried over.
    const Case cases[] = {
        {0, AnswerColumn::X, 2.0588, std::nullopt},        // rounded to the asked 4 places
        {0, AnswerColumn::X, 2.0589, std::nullopt},        // within 0.0001
        {0, AnswerColumn::Fx, -0.3908, std::nullopt},      // 4 significant digits
        {0, AnswerColumn::Fx, -0.3907, std::nullopt},      // one unit in the last
        {0, AnswerColumn::X, 2.5, MistakeKind::Midpoint},  // bisection's point
        {0, AnswerColumn::Fx, 0.3908, MistakeKind::Sign},
        {0, AnswerColumn::X, 2.06, MistakeKind::Rounding},
        {0, AnswerColumn::X, 2.058, MistakeKind::Rounding},  // cut, not rounded
        {0, AnswerColumn::Fx, -0.39, MistakeKind::Rounding},
        {0, AnswerColumn::X, 2.7, MistakeKind::Other},
        {0, AnswerColumn::Moved, 1, MistakeKind::WrongEnd},
        {0, AnswerColumn::Moved, 0, std::nullopt},
        // Step 2 after replacing b instead of a: [2, 2.0588].
        {1, AnswerColumn::A, 2, MistakeKind::WrongEnd},
        {1, AnswerColumn::B, 2.0588, MistakeKind::WrongEnd},
        {1, AnswerColumn::A, 2.5, MistakeKind::Midpoint},
        {1, AnswerColumn::A, 2.0588, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(judgeEntry(f.variant, f.run, c.step, c.column, c.given), c.kind)
            << "step " << c.step + 1 << " " << answerColumnId(c.column) << " " << c.given;
    }
}

TEST(AnswerCheck, ReportsBadRowsAndGoesOn) {
    Fixture f;
    f.variant.student = 7;
    const std::vector<WorksheetVariant> variants = {f.variant};
    const std::vector<VariantRun> runs = {f.run};
    const std::string answers =
        "student,step,a,b,x,fx,moved\n"
        "7,1,2,3,2.0588,-0.3908,a\n"        // 2: right
        "7,1,2,3,2.0588,-0.3908,a\n"        // 3: the same step again
        "8,1,2,3,2.0588,-0.3908,a\n"        // 4: no such student
        "7,2,2.0588,3,2.0813,abc,c\n"       // 5: text in a number cell, a end that is none
        "7,3,2,3,2,2,a\n"                   // 6: no step 3
        "7,x,2,3,2,2,a\n"                   // 7: no step at all
        "7,2,2,0588,3,2,0813,-0,1472,a\n";  // 8: decimal commas split the cells
    std::string error;
    const auto result = checkAnswers(answers, variants, runs, error);
    ASSERT_TRUE(result) << error;
    std::vector<std::size_t> lines;
    for (const BadRow& b : result->bad) lines.push_back(b.line);
    EXPECT_EQ(lines, (std::vector<std::size_t>{3, 4, 5, 5, 6, 7, 8}));
    EXPECT_NE(result->bad[0].reason.find("repeats line 2"), std::string::npos) << result->bad[0].reason;
    EXPECT_NE(result->bad[1].reason.find("unknown student 8"), std::string::npos);
    EXPECT_NE(result->bad[2].reason.find("fx \"abc\" is no number"), std::string::npos);
    EXPECT_NE(result->bad[3].reason.find("neither a nor b"), std::string::npos);
    // Three decimal commas turn the seven cells into ten, and the row is given up whole, as its
    // cells can no longer be matched to columns.
    EXPECT_NE(result->bad[6].reason.find("10 cells, the header names 7"), std::string::npos) << result->bad[6].reason;
    // What cannot be read is listed as bad and not as a mistake. It still costs the student: the
    // total below stays at five cells for each of two steps.
    EXPECT_TRUE(result->wrong.empty());
    ASSERT_EQ(result->students.size(), 1u);
    // The five of step 1 and the three good cells of step 2.
    EXPECT_EQ(result->students[0].right, 8);
    EXPECT_EQ(result->students[0].total, 10);
    // Step 2 counts as handed in although two of its cells were unreadable.
    EXPECT_TRUE(result->students[0].missingSteps.empty());

    // A decimal comma in a file of semicolons; a step not handed in.
    const auto semicolons = checkAnswers("student;step;x\n7;1;2,0588\n", variants, runs, error);
    ASSERT_TRUE(semicolons) << error;
    EXPECT_TRUE(semicolons->wrong.empty());
    // Steps are listed from 1, as students write them, not from 0 as in judgeEntry().
    EXPECT_EQ(semicolons->students[0].missingSteps, (std::vector<int>{2}));

    // Without a student column no row can be assigned, so the whole file is refused, unlike the
    // bad rows above, which leave a result.
    EXPECT_FALSE(checkAnswers("name,x\n", variants, runs, error));
    EXPECT_NE(error.find("brak kolumny \"student\""), std::string::npos) << error;
}

}  // namespace
}  // namespace kalmerostin
