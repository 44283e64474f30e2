// The lifter rules that need no dialog: the strokes, P and Q, the thread factors, the
// T-block's d6, the limit of F and the texts of the lifter numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "ejection/lifter_a_dialog.h"
#include "ejection/lifter_b_dialog.h"
#include "ejection/lifter_common.h"
#include "ejection/vf_lifter.h"

namespace lifter_rules_test {

namespace {

// Checks the stroke together with its text: one decimal in mm, and a dash when LifterStroke
// returns false.
TEST(LifterRules, TheStrokeTexts) {
  struct Case {
    double s, alpha, beta;
    const char* text;
  };
  // The expected texts fit s·sin α / sin(β − α). For 100, 5, 80 that is 8.716 / 0.966 = 9.02,
  // shown as 9.0; with β = α the divisor is zero.
  const Case a[] = {{50, 10, 100, "斜顶行程: 8.7 mm"}, {50, 5, 85, "斜顶行程: 4.4 mm"}, {50, 0, 100, "斜顶行程: 0.0 mm"},
                    {100, 5, 90, "斜顶行程: 8.7 mm"}, {100, 5, 80, "斜顶行程: 9.0 mm"}, {60, 10, 100, "斜顶行程: 10.4 mm"},
                    {50, 20, 20, "斜顶行程: - mm"}};  // β = α: no finite stroke
  for (const Case& c : a) {
    double v = 0.0;
    const bool finite = LifterStroke(c.s, c.alpha, c.beta, &v);
    EXPECT_EQ(LifterStrokeText(v, finite).str(), c.text) << c.alpha << " " << c.beta;
  }
  double v = 0.0;
  ASSERT_TRUE(LifterBStroke(50, 5, &v));
  EXPECT_EQ(LifterStrokeText(v, true), "斜顶行程: 4.4 mm");
  EXPECT_FALSE(LifterBStroke(50, 90, &v));  // tan and cos are not finite at 90
}

TEST(LifterRules, TypeBClearances) {
  double p = 0, q = 0;
  ASSERT_TRUE(LifterBClearances(5, 10, 20, 16, 30, 100, 6, &p, &q));
  EXPECT_NEAR(p, 14.1, 0.05);
  EXPECT_NEAR(q, 72.2, 0.05);
  // Without an angle both values are exact, 15 and 74; tilting by 5 degrees shrinks them to 14.1
  // and 72.2.
  ASSERT_TRUE(LifterBClearances(0, 10, 20, 16, 30, 100, 6, &p, &q));
  EXPECT_DOUBLE_EQ(p, 15.0);
  EXPECT_DOUBLE_EQ(q, 74.0);
  EXPECT_FALSE(LifterBClearances(90, 10, 20, 16, 30, 100, 6, &p, &q));
}

TEST(LifterRules, ThreadFactorsAtTheirBounds) {
  struct Case {
    double m, a, b, vf;
  };
  // The half sizes pin the steps: 6.5 still takes the factors of 6, and 8.5 those of 8. The
  // VectorForm factor multiplies the diameter when a screw length is chosen, so M6 asks for 2.0 x
  // 6 = 12 on top of J.
  const Case cases[] = {{5, 1.0, 2.0, 2.0},  {6, 1.0, 2.0, 2.0},  {6.5, 1.0, 2.0, 2.0}, {8, 0.9, 1.9, 1.75},
                        {8.5, 0.9, 1.9, 1.75}, {10, 0.7, 1.7, 1.6}, {12, 0.7, 1.7, 1.6}};
  for (const Case& c : cases) {
    EXPECT_EQ(LifterAThreadFactor(c.m), c.a) << c.m;
    EXPECT_EQ(LifterBThreadFactor(c.m), c.b) << c.m;
    EXPECT_EQ(VfScrewFactor(c.m), c.vf) << c.m;
  }
}

TEST(LifterRules, TheTBlockFollowsBeta) {
  EXPECT_NEAR(LifterATBlockD6(2, 90, 60), 2.0, 1e-9);
  // The lever changes sides at 90 degrees: above it 52 (60 less 8) counts, below it 8. So β 100
  // gives 2 + 9.03 = 11.03, and β 80 gives 2 - 1.39 = 0.61.
  EXPECT_NEAR(LifterATBlockD6(2, 100, 60), 2 + 52 * std::cos(80 * kDegree), 1e-9);
  EXPECT_NEAR(LifterATBlockD6(2, 80, 60), 2 + 8 * std::cos(100 * kDegree), 1e-9);
  EXPECT_LT(LifterATBlockD6(2, 80, 60), 2.0);
}

TEST(LifterRules, TheLimitOfF) {
  EXPECT_NEAR(VfFLimit(17, 10, 30, 120), 17.0, 1e-9);  // θ = 0: slot 3 itself
  // θ is 5 here, from α + 90 - β, which gives 17.07 + 0.87 = 17.94, so a tilt raises the limit
  // above slot 3.
  EXPECT_NEAR(VfFLimit(17, 10, 5, 90), 17 / std::cos(5 * kDegree) + 10 * std::tan(5 * kDegree), 1e-9);
}

TEST(LifterRules, NumbersAreDigits) {
  EXPECT_TRUE(IsDigitsOnly("00"));
  EXPECT_TRUE(IsDigitsOnly("123"));
  // An empty text has no wrong character, so it needs its own refusal.
  EXPECT_FALSE(IsDigitsOnly(""));
  EXPECT_FALSE(IsDigitsOnly("1a"));
  // The number becomes part of model and file names such as ejd_lifter_01.asm, so separators and
  // dots must not pass.
  EXPECT_FALSE(IsDigitsOnly("../1"));
  EXPECT_FALSE(IsDigitsOnly(" 1"));
}

}  // namespace

}  // namespace lifter_rules_test
