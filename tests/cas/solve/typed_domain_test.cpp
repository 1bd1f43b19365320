#include <gtest/gtest.h>

#include "cas/support/EntryFixture.h"

using TypedDomainTest = EntryTest;

// Logarithm equations whose polynomial solve approximates a product with e
// in its coefficients: each once ended the program. Reference values from
// sympy 1.14 (solveset over the reals, every logarithm's argument checked
// positive at the root; over the complex numbers the principal logarithm):
// ln(x+1)+ln(x+3)=1 has x = sqrt(e+1)-2 = -0.0717153145; ln(x)-ln(x+1)=1
// has no real root and x = e/(1-e) = -1.5819767069 in complex mode;
// ln(x^2/(x+1))=2 has x = (e^2 -+ e*sqrt(e^2+4))/2 = -0.8922566203,
// 8.2813127190; ln((x+2)^2/x)=3 has x = 0.2526385187, 15.8328983999;
// ln(x-2)+ln(x+5)=-1 has x = 2.0521654580, ln(x+4)+ln(x-1)=2 has
// x = (sqrt(25+4e^2)-3)/2 = 2.1931092725.
TEST_F(TypedDomainTest, LogarithmEquationsAreSolved) {
    ExpectPrinted({
        {"solve(ln(x+1)+ln(x+3)=1,x)", "{x=(e^1+1)^(1/2)-2}", "{x=(4*e^1+4)^(1/2)/2-2}", "{x=-0.07171531447}", nullptr},
        {"solve(ln(x)-ln(x+1)=1,x)", "No Solution", "{x=-e^1/(e^1-1)}", "No Solution", "{x=-1.581976707}"},
        {"solve(ln(x^2/(x+1))=2,x)", "{x=-(-e^1+(e^2+4)^(1/2))*e^1/2,x=(e^1+(e^2+4)^(1/2))*e^1/2}",
         "{x=-(-e^2+(e^4+4*e^2)^(1/2))/2,x=(e^2+(e^4+4*e^2)^(1/2))/2}", "{x=-0.8922566203,x=8.281312719}", nullptr},
        {"solve(ln((x+2)^2/x)=3,x)", "{x=(e^3-(e^3-8)^(1/2)*e^(3/2)-4)/2,x=(e^3+(e^3-8)^(1/2)*e^(3/2)-4)/2}",
         "{x=(e^3-((e^3-4)^2-16)^(1/2)-4)/2,x=(e^3+((e^3-4)^2-16)^(1/2)-4)/2}", "{x=0.2526385187,x=15.8328984}", nullptr},
        {"solve(ln(x-2)+ln(x+5)=-1,x)", "{x=(49*e^2+4*e^1)^(1/2)*e^(-1)/2-3/2}",
         "{x=(9*e^2+(40*e^1+4)*e^1)^(1/2)*e^(-1)/2-3/2}", "{x=2.052165458}", nullptr},
        {"solve(ln(x+4)+ln(x-1)=2,x)", "{x=((4*e^2+25)^(1/2)-3)/2}", nullptr, "{x=2.193109273}", nullptr},
    });
}

// A term that cancels while the equation is evaluated leaves a root where
// the equation as typed is undefined: a pole, or in real mode a square root
// of a negative number. sympy: x+1/x=1/x, x+1/(x^2-4)=2+1/(x^2-4),
// 1/(3+x/(1+x))^2=0 and x-3/(x-1)=-3/(x-1)+1 have no solution;
// (x^2-9)/(x-3)=6 and x/(x-2)=2/(x-2)+3 neither (x=3 and x=2 are the
// poles), (x^2-9)/(x-3)=2 has x=-1;
// sqrt(2)+(1+sqrt(x))^2+(sqrt(x)-1)^2-2x^2=0 has over the reals only
// x = (1+sqrt(5+2 sqrt(2)))/2 = 1.8989663260, and in complex mode also
// x = (1-sqrt(5+2 sqrt(2)))/2 = -0.8989663260.
TEST_F(TypedDomainTest, RootsWhereTheTypedEquationIsUndefinedAreDropped) {
    ExpectPrinted({
        {"solve(x+1/x=1/x,x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve(x+1/(x^2-4)=2+1/(x^2-4),x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve(1/(3+x/(1+x))^2=0,x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve(x-3/(x-1)=-3/(x-1)+1,x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve((x^2-9)/(x-3)=6,x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve((x^2-9)/(x-3)=2,x)", "{x=-1}", nullptr, "{x=-1}", nullptr},
        {"solve(x/(x-2)=2/(x-2)+3,x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve(\xEE\x50(2)+(1+\xEE\x50(x))^2+(\xEE\x50(x)-1)^2-2x^2=0,x)", "{x=((2*2^(1/2)+5)^(1/2)+1)/2}",
         "{x=-((8*2^(1/2)+20)^(1/2)-2)/4,x=((8*2^(1/2)+20)^(1/2)+2)/4}", "{x=1.898966326}",
         "{x=-0.898966326,x=1.898966326}"},
    });
}

// A real quadratic without a real root answers No Solution in real mode,
// also when its discriminant (6-e)^2-36 is negative by a value no exact
// rule sees; and a decimal calculation answers No Solution as an exact one
// does, not FALSE. sympy: x^2+(6-e)x+9 has the roots
// -1.6408590858 +- 2.5114898893i; x^2+e*x+9 has -1.3591409142 +- 2.6744599409i.
TEST_F(TypedDomainTest, NoRealRootReadsNoSolution) {
    ExpectPrinted({
        {"solve(x^2+(6-\xEE\x02)x+9=0,x)", "No Solution",
         "{x=-(-e^1-((-e^1+6)^2-36)^(1/2)+6)/2,x=-(-e^1+((-e^1+6)^2-36)^(1/2)+6)/2}", "No Solution",
         "{x=-1.640859086+2.511489889*i,x=-1.640859086-2.511489889*i}"},
        {"solve(x^2+\xEE\x02x+9=0,x)", "No Solution", "{x=-(e^1-(e^2-36)^(1/2))/2,x=-(e^1+(e^2-36)^(1/2))/2}",
         "No Solution", "{x=-1.359140914+2.674459941*i,x=-1.359140914-2.674459941*i}"},
        {"solve(x^2+1=0,x)", "No Solution", "{x=-i,x=i}", "No Solution", "{x=-i,x=i}"},
        {"solve(x=x+1,x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve(abs(x)=-2,x)", "No Solution", nullptr, "No Solution", nullptr},
    });
}

// An inequality whose typed expression has a pole inside the answer leaves
// that point out (complex mode leaves inequalities unsolved). sympy
// (solveset over the reals): (x^2-4)/(x+2) <= 0 on (-oo,-2) u (-2,2],
// (x^2-4)/(x-2) >= 0 on [-2,2) u (2,oo), (x^3-x)/(x^2-1) >= 0 on [0,1) u
// (1,oo), x^2/x <= 0 on (-oo,0) (x = 0 is no point of it),
// (x-2)/(x+2) < 0 on (-2,2), where the pole is already an end.
TEST_F(TypedDomainTest, InequalityAnswersLeaveThePolesOut) {
    ExpectPrinted({
        {"solve((x^2-4)/(x+2)\xEE\x12" "0,x)", "{x\\xEE\\x122 and x\\xEE\\x11-2}", "{(x^2-4)/(x+2)\\xEE\\x120}",
         "{x\\xEE\\x122 and x\\xEE\\x11-2}", "{(x^2-4)/(x+2)\\xEE\\x120}"},
        {"solve((x^2-4)/(x+2)<0,x)", "{x<2 and x\\xEE\\x11-2}", "{(x^2-4)/(x+2)<0}", "{x<2 and x\\xEE\\x11-2}", "{(x^2-4)/(x+2)<0}"},
        {"solve((x^2-4)/(x-2)\xEE\x13" "0,x)", "{x\\xEE\\x13-2 and x\\xEE\\x112}", "{(x^2-4)/(x-2)\\xEE\\x130}",
         "{x\\xEE\\x13-2 and x\\xEE\\x112}", "{(x^2-4)/(x-2)\\xEE\\x130}"},
        {"solve((x^3-x)/(x^2-1)\xEE\x13" "0,x)", "{x\\xEE\\x130 and x\\xEE\\x111}", "{(x^3-x)/(x^2-1)\\xEE\\x130}",
         "{x\\xEE\\x130 and x\\xEE\\x111}", "{(x^3-x)/(x^2-1)\\xEE\\x130}"},
        {"solve(x^2/x\xEE\x12" "0,x)", "{x<0}", nullptr, "{x<0}", nullptr},
        {"solve((x-2)/(x+2)<0,x)", "{-2<x<2}", "{(x-2)/(x+2)<0}", "{-2<x<2}", "{(x-2)/(x+2)<0}"},
        // x*(x^2-1)/x <= 0 on [-1,0) u (0,1] is shown in the usual form;
        // x^2/x+(x^2-4)/(x+2) < 0 on x < 1 without -2 and 0: the pole the
        // evaluation cancelled is left out beside the one the chart keeps.
        {"solve(x*(x^2-1)/x\xEE\x12" "0,x)", "{-1\\xEE\\x12x\\xEE\\x121 and x\\xEE\\x110}",
         "{x^2\\xEE\\x121 and x<0,x^2\\xEE\\x121 and x>0}", "{-1\\xEE\\x12x\\xEE\\x121 and x\\xEE\\x110}",
         "{x^2\\xEE\\x121 and x<0,x^2\\xEE\\x121 and x>0}"},
        {"solve(x^2/x+(x^2-4)/(x+2)<0,x)", "{x<1 and x\\xEE\\x11-2 and x\\xEE\\x110}",
         "{(x^2-4)/(x+2)+x<0 and x<0,(x^2-4)/(x+2)+x<0<x}", "{x<1 and x\\xEE\\x11-2 and x\\xEE\\x110}",
         "{(x^2-4)/(x+2)+x<0 and x<0,(x^2-4)/(x+2)+x<0<x}"},
    });
}

// An answer for every x hides the poles of the equation as typed, where
// its denominators vanish: (x^2-1)/(x^2-1) > 0 holds wherever it is
// defined, that is for x <> -1 and x <> 1 (sympy 1.14 evaluates such
// quotients to 1 as it reads them: the references are the solution sets
// of the cancelled forms without the zeros of the typed denominators).
TEST_F(TypedDomainTest, AnswersForEveryXLeaveThePolesOut) {
    ExpectPrinted({
        {"solve((x^2-1)/(x^2-1)>0,x)", "{x\\xEE\\x11-1 and x\\xEE\\x111}", nullptr, "{x\\xEE\\x11-1 and x\\xEE\\x111}",
         nullptr},
        {"solve((x-1)/(x-1)\xEE\x13" "0,x)", "{x\\xEE\\x111}", nullptr, "{x\\xEE\\x111}", nullptr},
        {"solve((x^2-1)/(x-1)=x+1,x)", "{x\\xEE\\x111}", nullptr, "{x\\xEE\\x111}", nullptr},
        {"solve(x/x=1,x)", "{x\\xEE\\x110}", nullptr, "{x\\xEE\\x110}", nullptr},
        // A pole in a parameter: x/(x-a) = a/(x-a)+1 and
        // (x^2-a^2)/(x-a) = x+a hold for every x but a.
        {"solve(x/(x-a)=a/(x-a)+1,x)", "{x\\xEE\\x11a}", nullptr, "{x\\xEE\\x11a}", nullptr},
        {"solve((x^2-a^2)/(x-a)=x+a,x)", "{x\\xEE\\x11a}", nullptr, "{x\\xEE\\x11a}", nullptr},
    });
}

// A periodic family of roots that passes through a pole of the typed
// equation leaves it out, and a range after | lists the family without
// it. sympy 1.14 (solveset over the reals): sin(x)/x = 0 and tan(x)/x = 0
// have x = n*pi for n <> 0, sin(x)/(x^2-pi^2) = 0 has x = n*pi for
// n <> -1, 1; on -10 <= x <= 10 sin(x)/x = 0 gives +-pi, +-2pi, +-3pi, on
// 0 < x < 10 sin(x)/(x-pi) = 0 gives 2pi and 3pi.
TEST_F(TypedDomainTest, PeriodicRootsLeaveThePolesOut) {
    ExpectPrinted({
        {"solve(sin(x)/x=0,x)", "{x=pi*constn(1) and x\\xEE\\x110}", nullptr,
         "{x=3.141592654*constn(1) and x\\xEE\\x110}", nullptr},
        {"solve(tan(x)/x=0,x)", "{x=pi*constn(1) and x\\xEE\\x110}", nullptr,
         "{x=3.141592654*constn(1) and x\\xEE\\x110}", nullptr},
        {"solve(sin(x)/(x^2-\xEE\x04^2)=0,x)", "{x=pi*constn(1) and x\\xEE\\x11-pi and x\\xEE\\x11pi}", nullptr,
         "{x=3.141592654*constn(1) and x\\xEE\\x11-3.141592654 and x\\xEE\\x113.141592654}", nullptr},
        {"solve(sin(x)/x=0,x)|-10<x<10", "{x=-3*pi,x=-2*pi,x=-pi,x=pi,x=2*pi,x=3*pi}", nullptr,
         "{x=-9.424777961,x=-6.283185307,x=-3.141592654,x=3.141592654,x=6.283185307,x=9.424777961}", nullptr},
        {"solve(sin(x)/(x-\xEE\x04)=0,x)|0<x<10", "{x=2*pi,x=3*pi}", nullptr, "{x=6.283185307,x=9.424777961}",
         nullptr},
        // Roots that are all periodic poles: sin(x)^2/sin(x) = 0 and
        // cos(x)^2/cos(x) = 0 have none (sympy: EmptySet once the zeros of
        // the denominators are left out); sin(x)/sin(x) = 1 holds for
        // x <> n*pi.
        {"solve(sin(x)^2/sin(x)=0,x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve(cos(x)^2/cos(x)=0,x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve(sin(x)/sin(x)=1,x)", "{x\\xEE\\x11pi*constn(1)}", nullptr, "{x\\xEE\\x113.141592654*constn(1)}",
         nullptr},
    });
}

// Relations joined by or: a pole of one of them is a point of the answer
// only where no other one holds, also when the connective was judged true
// for every x or left as an or before the command ran. sympy 1.14 (each
// relation's solution set over the reals without the zeros of its own
// denominators, then the union): x*(x-2)/x < 0 or x > 2 on R \ {0, 2};
// x*x/x >= 0 or x > -2 on (-2, oo); x*(x-5)/x < 0 or x > 2 on R \ {0};
// x*(x-1)/x <= 0 or x > 5 on (-oo,0) u (0,1] u (5,oo); x^2/x = 0 or x = 1
// has x = 1.
TEST_F(TypedDomainTest, AlternativesKeepThePolesAnotherOneHolds) {
    ExpectPrinted({
        {"solve(x*(x-2)/x<0 or x>2,x)", "{x\\xEE\\x110 and x\\xEE\\x112}", nullptr, "{x\\xEE\\x110 and x\\xEE\\x112}",
         nullptr},
        {"solve(x*x/x\xEE\x13" "0 or x>-2,x)", "{x>-2}", nullptr, "{x>-2}", nullptr},
        {"solve(x*(x-5)/x<0 or x>2,x)", "{x\\xEE\\x110}", nullptr, "{x\\xEE\\x110}", nullptr},
        {"solve(x*(x-1)/x\xEE\x12" "0 or x>5,x)", "{x\\xEE\\x121 and x\\xEE\\x110,x>5}", nullptr,
         "{x\\xEE\\x121 and x\\xEE\\x110,x>5}", nullptr},
        {"solve(x^2/x=0 or x=1,x)", "{x=1}", nullptr, "{x=1}", nullptr},
    });
}
