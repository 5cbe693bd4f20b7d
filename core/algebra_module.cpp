// The computer algebra behind Newton's derivative, a module of its own that
// the core loads the first time a derivative is asked for: GiNaC and CLN
// bind thousands of symbols and run their constructors as they load, which
// at every start of the program would break the goal of a start-up within
// 1.1x of a plain Qt dialog (bench/run.sh). Text in, texts out: the core
// reads them back with its own expression reader.

#include <ginac/ginac.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "algebra_module.h"

namespace kalmerostin {

namespace algebra {

// abs, sign, min and max of our grammar as functions of their own, so that
// GiNaC differentiates them by the rules below and prints them back under
// our names: its own abs assumes complex arguments, and it has no min, max
// nor a sign with a derivative.
DECLARE_FUNCTION_1P(kabs)
DECLARE_FUNCTION_1P(ksign)
DECLARE_FUNCTION_2P(kmin)
DECLARE_FUNCTION_2P(kmax)

namespace {
// abs(u)' = sign(u)·u', sign(u)' = 0 away from u = 0.
GiNaC::ex kabsDerivative(const GiNaC::ex& u, unsigned) { return ksign(u); }
GiNaC::ex ksignDerivative(const GiNaC::ex&, unsigned) { return 0; }
// min(a, b) is a where a < b, b where a > b: (1 ∓ sign(a − b))/2 of each.
GiNaC::ex kminDerivative(const GiNaC::ex& a, const GiNaC::ex& b, unsigned which) {
    const GiNaC::ex s = ksign(a - b);
    return which == 0 ? (1 - s) / 2 : (1 + s) / 2;
}
GiNaC::ex kmaxDerivative(const GiNaC::ex& a, const GiNaC::ex& b, unsigned which) {
    const GiNaC::ex s = ksign(a - b);
    return which == 0 ? (1 + s) / 2 : (1 - s) / 2;
}
}  // namespace

REGISTER_FUNCTION(kabs, derivative_func(kabsDerivative))
REGISTER_FUNCTION(ksign, derivative_func(ksignDerivative))
REGISTER_FUNCTION(kmin, derivative_func(kminDerivative))
REGISTER_FUNCTION(kmax, derivative_func(kmaxDerivative))

}  // namespace algebra

namespace {

using GiNaC::ex;
using GiNaC::ex_to;
using GiNaC::is_a;

struct Unsupported : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a text of the grammar of own functions into GiNaC. The text has
// been read by the expression reader already, so only its shape matters
// here: + and − lowest, then * and /, a unary sign, and ^, which binds more
// tightly than a unary minus and to the right.
class Reader {
public:
    Reader(std::string_view text, const GiNaC::realsymbol& x) : text_(text), x_(x) {}

    ex read() {
        ex e = sum();
        skipBlanks();
        if (at_ != text_.size()) throw Unsupported("unexpected text");
        return e;
    }

    // The arguments at whose zeros abs, sign, min or max change formula.
    std::vector<ex> kinks;

private:
    std::string_view text_;
    std::size_t at_ = 0;
    const GiNaC::realsymbol& x_;

    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c)) throw Unsupported("expected a sign");
    }

    ex sum() {
        ex e = product();
        for (;;) {
            if (take('+')) {
                e = e + product();
            } else if (take('-')) {
                e = e - product();
            } else {
                return e;
            }
        }
    }
    ex product() {
        ex e = signed_();
        for (;;) {
            if (take('*')) {
                e = e * signed_();
            } else if (take('/')) {
                e = e / signed_();
            } else {
                return e;
            }
        }
    }
    ex signed_() {
        if (take('-')) return -signed_();
        if (take('+')) return signed_();
        return power();
    }
    ex power() {
        const ex base = primary();
        if (take('^')) return GiNaC::pow(base, signed_());
        return base;
    }
    ex primary() {
        skipBlanks();
        if (take('(')) {
            ex e = sum();
            expect(')');
            return e;
        }
        if (at_ >= text_.size()) throw Unsupported("unexpected end");
        const char c = text_[at_];
        if ((c >= '0' && c <= '9') || c == '.') return number();
        std::size_t end = at_;
        while (end < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[end])) || text_[end] == '_')) {
            ++end;
        }
        if (end == at_) throw Unsupported("unexpected sign");
        const std::string_view name = text_.substr(at_, end - at_);
        at_ = end;
        if (!take('(')) {
            if (name == "x") return x_;
            if (name == "pi") return GiNaC::Pi;
            if (name == "e") return GiNaC::exp(ex(1));
            throw Unsupported("unknown name");
        }
        std::vector<ex> args{sum()};
        while (take(',')) args.push_back(sum());
        expect(')');
        return call(name, args);
    }
    ex number() {
        std::size_t end = at_;
        bool exact = true;
        auto digits = [&] {
            while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
        };
        digits();
        if (end < text_.size() && text_[end] == '.') {
            exact = false;
            ++end;
            digits();
        }
        if (end + 1 < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            std::size_t e = end + 1;
            if (text_[e] == '+' || text_[e] == '-') ++e;
            if (e < text_.size() && text_[e] >= '0' && text_[e] <= '9') {
                exact = false;
                end = e;
                digits();
            }
        }
        const std::string literal(text_.substr(at_, end - at_));
        at_ = end;
        // Whole numbers stay exact; a decimal is the double the expression
        // reader makes of it, so the formula holds the same constant.
        if (exact && literal.size() < 30) return GiNaC::numeric(literal.c_str());
        double value = 0;
        std::from_chars(literal.data(), literal.data() + literal.size(), value);
        return GiNaC::numeric(value);
    }
    ex call(std::string_view name, const std::vector<ex>& args) {
        if (name == "min" || name == "max") {
            ex e = args.front();
            for (std::size_t i = 1; i < args.size(); ++i) {
                kinks.push_back(e - args[i]);
                e = name == "min" ? algebra::kmin(e, args[i]) : algebra::kmax(e, args[i]);
            }
            return e;
        }
        if (args.size() != 1) throw Unsupported("arguments");
        const ex& u = args.front();
        if (name == "sin") return GiNaC::sin(u);
        if (name == "cos") return GiNaC::cos(u);
        if (name == "tan") return GiNaC::tan(u);
        if (name == "asin") return GiNaC::asin(u);
        if (name == "acos") return GiNaC::acos(u);
        if (name == "atan") return GiNaC::atan(u);
        if (name == "sinh") return GiNaC::sinh(u);
        if (name == "cosh") return GiNaC::cosh(u);
        if (name == "tanh") return GiNaC::tanh(u);
        if (name == "exp") return GiNaC::exp(u);
        if (name == "sqrt") return GiNaC::sqrt(u);
        // ln is the natural logarithm; log, as log10, the one to base 10.
        if (name == "ln") return GiNaC::log(u);
        if (name == "log" || name == "log10") return GiNaC::log(u) / GiNaC::log(ex(10));
        if (name == "log2") return GiNaC::log(u) / GiNaC::log(ex(2));
        if (name == "abs" || name == "sign") {
            kinks.push_back(u);
            return name == "abs" ? algebra::kabs(u) : algebra::ksign(u);
        }
        throw Unsupported("unknown function");
    }
};

// Writes a GiNaC expression back in the grammar of own functions. Levels:
// 0 a term of a sum (or a whole argument), 1 a factor of a product, 2 the
// base or the exponent of a power.
class Writer {
public:
    explicit Writer(const GiNaC::realsymbol& x) : x_(x) {}

    std::string write(const ex& e, int level = 0) const {
        if (is_a<GiNaC::numeric>(e)) return number(ex_to<GiNaC::numeric>(e), level);
        if (is_a<GiNaC::symbol>(e)) return "x";
        if (is_a<GiNaC::constant>(e)) {
            if (e.is_equal(GiNaC::Pi)) return "pi";
            throw Unsupported("constant");
        }
        if (is_a<GiNaC::add>(e)) return wrap(sum(e), level > 0);
        if (is_a<GiNaC::mul>(e)) {
            const auto [negative, body] = term(e);
            return wrap((negative ? "-" : "") + body, level > 1 || (negative && level > 0));
        }
        if (is_a<GiNaC::power>(e)) return power(e, level);
        if (is_a<GiNaC::function>(e)) return call(ex_to<GiNaC::function>(e));
        throw Unsupported("expression");
    }

private:
    const GiNaC::realsymbol& x_;

    static std::string wrap(const std::string& s, bool parens) { return parens ? "(" + s + ")" : s; }

    static std::string integer(const GiNaC::numeric& n) {
        std::ostringstream out;
        out << n;
        return out.str();
    }

    static std::string number(const GiNaC::numeric& n, int level) {
        if (!n.is_real()) throw Unsupported("complex");
        if (n.is_negative()) return wrap("-" + number(-n, 1), level > 0);
        if (n.is_integer()) return integer(n);
        if (n.is_rational()) return wrap(integer(n.numer()) + "/" + integer(n.denom()), level > 0);
        // The shortest decimal that reads back as the same double.
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, n.to_double());
        std::string text(buffer, r.ptr);
        if (text.find_first_of(".e") == std::string::npos) text += ".0";
        return text;
    }

    // x and its powers before the other factors: 6*x*cos(x^2), 1/(x*ln(10)).
    // GiNaC's own order of factors and terms follows hashes that change
    // from one run of the program to the next; ours is fixed, the rest of
    // the factors in the order of their texts.
    void place(std::vector<std::string>& factors, std::size_t& powersOfX, const ex& f, std::string text) const {
        const bool ofX = f.is_equal(x_) || (is_a<GiNaC::power>(f) && f.op(0).is_equal(x_));
        const auto first = factors.begin() + static_cast<std::ptrdiff_t>(ofX ? 0 : powersOfX);
        const auto last = ofX ? factors.begin() + static_cast<std::ptrdiff_t>(powersOfX) : factors.end();
        factors.insert(std::upper_bound(first, last, text), std::move(text));
        if (ofX) ++powersOfX;
    }

    // Whether a term of a sum is written with a minus before it, and the
    // term without it.
    std::pair<bool, std::string> term(const ex& e) const {
        if (is_a<GiNaC::numeric>(e)) {
            const GiNaC::numeric& n = ex_to<GiNaC::numeric>(e);
            if (n.is_real() && n.is_negative()) return {true, number(-n, 0)};
            return {false, number(n, 0)};
        }
        if (!is_a<GiNaC::mul>(e)) return {false, write(e, 0)};

        GiNaC::numeric coefficient = 1;
        std::vector<std::string> numerator, denominator;
        std::size_t powersOfX = 0, powersOfXBelow = 0;
        for (std::size_t i = 0; i < e.nops(); ++i) {
            const ex& f = e.op(i);
            if (is_a<GiNaC::numeric>(f)) {
                coefficient *= ex_to<GiNaC::numeric>(f);
            } else if (is_a<GiNaC::power>(f) && is_a<GiNaC::numeric>(f.op(1)) &&
                       ex_to<GiNaC::numeric>(f.op(1)).is_real() && ex_to<GiNaC::numeric>(f.op(1)).is_negative()) {
                const ex inverse = GiNaC::pow(f.op(0), -f.op(1));
                place(denominator, powersOfXBelow, inverse, write(inverse, 1));
            } else {
                place(numerator, powersOfX, f, write(f, 1));
            }
        }
        if (!coefficient.is_real()) throw Unsupported("complex");
        const bool negative = coefficient.is_negative();
        if (negative) coefficient = -coefficient;
        if (coefficient.is_rational()) {
            if (coefficient.denom() != 1) denominator.insert(denominator.begin(), integer(coefficient.denom()));
            if (coefficient.numer() != 1) numerator.insert(numerator.begin(), integer(coefficient.numer()));
        } else {
            numerator.insert(numerator.begin(), number(coefficient, 1));
        }
        auto joined = [](const std::vector<std::string>& parts) {
            std::string s;
            for (const std::string& p : parts) s += (s.empty() ? "" : "*") + p;
            return s;
        };
        std::string body = numerator.empty() ? "1" : joined(numerator);
        if (denominator.size() == 1) body += "/" + denominator.front();
        if (denominator.size() > 1) body += "/(" + joined(denominator) + ")";
        return {negative, body};
    }

    // Highest power of x first and the constant last, as a student writes
    // a polynomial; GiNaC's own order puts the constant first.
    std::string sum(const ex& e) const {
        struct Term {
            int rank;
            bool negative;
            std::string body;
        };
        std::vector<Term> terms;
        // GiNaC gives no degree for a term that is no polynomial in x.
        auto rank = [&](const ex& t) {
            if (!t.has(x_)) return 1;
            try {
                return -t.degree(x_);
            } catch (const std::exception&) {
                return 0;
            }
        };
        for (const ex& t : e) {
            auto [negative, body] = term(t);
            terms.push_back({rank(t), negative, std::move(body)});
        }
        std::sort(terms.begin(), terms.end(),
                  [](const Term& a, const Term& b) { return std::tie(a.rank, a.body) < std::tie(b.rank, b.body); });
        std::string s;
        for (const Term& t : terms) {
            s += t.negative ? "-" : s.empty() ? "" : "+";
            s += t.body;
        }
        return s;
    }

    std::string power(const ex& e, int level) const {
        const ex& base = e.op(0);
        const ex& exponent = e.op(1);
        if (exponent.is_equal(GiNaC::numeric(1, 2))) return "sqrt(" + write(base) + ")";
        if (is_a<GiNaC::numeric>(exponent) && ex_to<GiNaC::numeric>(exponent).is_real() &&
            ex_to<GiNaC::numeric>(exponent).is_negative()) {
            return wrap("1/" + write(GiNaC::pow(base, -exponent), 1), level > 0);
        }
        return wrap(write(base, 2) + "^" + write(exponent, 2), level > 1);
    }

    std::string call(const GiNaC::function& f) const {
        const std::string name = f.get_name();
        std::string args;
        for (std::size_t i = 0; i < f.nops(); ++i) args += (i ? "," : "") + write(f.op(i));
        if (name == "exp" && f.op(0).is_equal(1)) return "e";
        static const std::pair<std::string_view, std::string_view> names[] = {
            {"sin", "sin"},   {"cos", "cos"},   {"tan", "tan"},    {"asin", "asin"}, {"acos", "acos"},
            {"atan", "atan"}, {"sinh", "sinh"}, {"cosh", "cosh"},  {"tanh", "tanh"}, {"exp", "exp"},
            {"log", "ln"},    {"kabs", "abs"},  {"ksign", "sign"}, {"kmin", "min"},  {"kmax", "max"},
        };
        for (const auto& [from, to] : names) {
            if (name == from) return std::string(to) + "(" + args + ")";
        }
        throw Unsupported("function");
    }
};

}  // namespace

}  // namespace kalmerostin

extern "C" __attribute__((visibility("default"))) bool kalmerostinDifferentiate(std::string_view text,
                                                                                kalmerostin::AlgebraTexts& out) {
    using namespace kalmerostin;
    try {
        // One symbol for every call: GiNaC orders the terms and factors of
        // a sum or product by hashes that include the symbol's serial
        // number, so a fresh symbol could write the same formula in
        // another order.
        static const GiNaC::realsymbol x("x");
        Reader reader(text, x);
        const ex f = reader.read();
        const Writer writer(x);
        out.formula = writer.write(f.diff(x));
        for (const ex& k : reader.kinks) out.kinks.push_back(writer.write(k));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
