"""The vocabulary of the skill pictograms. Each motif fills the grid; the icons scale and place it."""
from sprites.ui_skillIcons._pen import *

# Signs
SHIELD = motif(fill("M0 -46Q20 -34 38 -35V-2Q38 32 0 47Q-38 32 -38 -2V-35Q-20 -34 0 -46z"),
               shade("M0 -37Q16 -28 30 -27V-2Q30 26 0 38z"))
HEART = motif(fill("M0 42C-62 0 -46 -42 -20 -40Q-6 -39 0 -24Q6 -39 20 -40C46 -42 62 0 0 42z"),
              shade("M0 33C30 12 40 -6 37 -19Q30 10 -8 27z"))
PLUS = motif(fill("M-14 -42H14V-14H42V14H14V42H-14V14H-42V-14H-14z"))
BOLT = motif(fill("M-4 -47H27L9 -12H31L-16 48L-4 7H-27z"), shade("M20 -7L-9 34L1 2z"))
FLAME = motif(fill("M-3 -48Q22 -32 19 -8Q27 -11 29 -23C48 8 36 46 0 46C-38 46 -46 10 -23 -20Q-22 -8 -15 -5"
                   "Q0 -24 -3 -48z"),
              shade("M1 2Q22 20 15 32Q11 39 0 39Q-20 37 -15 18Q-11 23 -7 23Q1 14 1 2z"))
BURST = motif(fill(star(48, 24, 38, 22, points=6)), shade(star(25, 12, points=6)))
SPARK = motif(fill(star(48, 14, points=4)))
STAR = motif(fill(star(48, 21, points=5)))
CHEVRONS = motif(fill("M0 -44L38 -14V6L0 -23L-38 6V-14z"), fill("M0 -5L38 25V45L0 16L-38 45V25z"))
ARROW = motif(fill("M0 -48L28 -12H11V46H-11V-12H-28z"))
RANGE = motif(fill("M-48 0L-28 -15V-5H28V-15L48 0L28 15V5H-28V15z"))
RETICLE = motif(line(oval(0, 0, 34), 6), line(rays(25, 46, (0, 90, 180, 270)), 7))
BRACKETS = motif(line("M-43 -22V-43H-22M22 -43H43V-22M43 22V43H22M-22 43H-43V22", 7))
WAVES = motif(line(arc(45, 50, 130) + arc(45, 230, 310), 6, SHADE), line(arc(33, 58, 122) + arc(33, 238, 302), 6))
CYCLE = motif(line(arc(38, 25, 150) + arc(38, 205, 330), 8),
              fill(f"M{polar(51, 146)}L{polar(39, 178)}L{polar(25, 146)}z"),
              fill(f"M{polar(51, 326)}L{polar(39, 358)}L{polar(25, 326)}z"))
FIELD = motif(shade(oval(0, 28, 47, 17)), groove(oval(0, 28, 35, 10), 3))
DOME = motif(line("M-44 34C-50 -68 50 -68 44 34", 6), line("M-44 34Q0 52 44 34", 6))
SPEED = motif(line("M-46 -20H-12M-38 -3H-14M-46 14H-18", 6, SHADE))
CLOUD = motif(fill("M-30 20A17 17 0 0 1 -30 -14A24 24 0 0 1 14 -20A15 15 0 0 1 34 -8A14 14 0 0 1 32 20z"))
QUESTION = motif(line("M-19 -20C-19 -46 22 -46 21 -19C20 -4 0 -6 0 14", 14), fill(oval(0, 37, 9)))
SIGNAL = motif(line(arc(18, -40, 40) + arc(32, -40, 40) + arc(46, -40, 40), 7))
SPIRAL = motif(line("M2 2A6 6 0 0 1 -8 -4A14 14 0 0 1 16 -8A23 23 0 0 1 -16 20A32 32 0 0 1 -8 -32A38 38 0 0 1 36 14",
                    8))
ATOM = motif(line("M-44 0A44 16 0 1 0 44 0A44 16 0 1 0 -44 0", 5),
             line("M-22 -38A44 16 60 1 0 22 38A44 16 60 1 0 -22 -38", 5),
             line("M22 -38A44 16 -60 1 0 -22 38A44 16 -60 1 0 22 -38", 5), fill(oval(0, 0, 8)))
GEAR = motif(fill(star(46, 46, 34, 34, points=8)), cut(oval(0, 0, 22)))
INFINITY = motif(line("M0 0C20 -32 42 -18 42 0S20 32 0 0S-42 -18 -42 0S-20 32 0 0", 11))

# Folk
SOLDIER = motif(fill("M-40 46Q-40 16 -14 14H14Q40 16 40 46z"), groove("M-22 46V30M22 46V30"),
                cut(oval(0, -12, 30, 32)), fill("M-26 -14A26 30 0 0 1 26 -14V2Q20 17 0 17Q-20 17 -26 2z"),
                cut("M-19 -17H19V-6Q10 -1 0 -5Q-10 -1 -19 -6z"))
BOFFIN = motif(fill("M-38 46Q-36 18 -12 16H12Q36 18 38 46z"), groove("M-12 18L0 40L12 18"), cut(oval(0, -8, 25, 29)),
               fill("M-22 -6L-36 -14L-25 -21L-33 -35L-17 -33L-14 -47L0 -37L14 -47L17 -33L33 -35L25 -21L36 -14"
                    "L22 -6Q18 18 0 18T-22 -6z"),
               cut(oval(-10, -11, 8)), cut(oval(10, -11, 8)), groove("M-6 7H6", 3))
SKULL = motif(fill("M0 -44C44 -44 50 4 25 19V38H-25V19C-50 4 -44 -44 0 -44z"), cut(oval(-16, -6, 11, 12)),
              cut(oval(16, -6, 11, 12)), cut("M0 8L6 19H-6z"), groove("M-9 28V40M9 28V40"))
MONSTER = motif(fill("M-40 -44L-18 -26Q0 -33 18 -26L40 -44L36 -8Q44 42 0 42T-36 -8z"),
                cut("M-27 -13L-5 -1Q-24 8 -27 -13z"),
                cut("M27 -13L5 -1Q24 8 27 -13z"), cut("M-22 15L-13 22L-7 15L0 23L7 15L13 22L22 15Q18 34 0 34T-22 15z"))
RAGE = motif(fill("M-31 -8Q-52 -18 -42 -47Q-38 -26 -20 -26Q0 -40 20 -26Q38 -26 42 -47Q52 -18 31 -8V20"
                  "Q26 45 0 45T-31 20z"),
             cut("M-24 -12L0 0L24 -12V1L0 9L-24 1z"), cut("M-16 19H16L12 35H-12z"), line("M-6 19V24M6 19V24", 4))
GHOST = motif(fill("M-33 44V-10A33 35 0 0 1 33 -10V44L20 33L10 44L0 33L-10 44L-20 33z"), cut(oval(-13, -10, 7, 10)),
              cut(oval(13, -10, 7, 10)))
RUNNER = motif(fill(oval(18, -35, 11)), line("M9 -16L-3 8", 16), line("M-3 8L18 20L12 42M-3 8L-12 27L-34 30", 10),
               line("M9 -16L24 -3L38 -10M9 -17L-12 -20L-22 -7", 8))
EYE = motif(fill("M-48 0Q0 -52 48 0Q0 52 -48 0z"), cut(oval(0, 0, 18)), fill(oval(6, -6, 6)))
FIST = motif(fill("M-20 46V26Q-36 14 -36 -8V-28Q-28 -40 -19 -31Q-10 -46 0 -35Q10 -46 18 -32Q30 -38 34 -24V6"
                  "Q32 20 22 27V46z"),
             groove("M-19 -30V-12M0 -34V-12M18 -31V-10M-36 -6H4Q8 8 -14 9M-20 33H22"))
BOOT = motif(fill("M-22 -38H12V-2Q46 4 46 26V38H-26V10z"), shade(box(-26, 28, 46, 38)),
             groove("M-26 27H46M12 -24H0M12 -12H0"))
WING = motif(fill("M34 22Q40 -10 10 -18L-46 -38Q-42 -14 -20 -8L-36 -6Q-28 10 -8 8L-18 16Q-4 30 34 22z"))
SNAIL = motif(shade("M-46 36Q-30 24 18 22Q22 -4 33 -4Q46 -2 42 18Q40 36 24 36z"),
              line("M30 -2L26 -20M37 -2L44 -18", 4, SHADE),
              cut(oval(-10, 0, 33)), fill(oval(-10, 0, 29)),
              groove("M-10 0A6 6 0 0 1 -2 8A14 14 0 0 1 -26 0A18 18 0 0 1 8 -8"))
BAT = motif(fill("M0 -8L7 -20L10 -6Q24 -30 48 -18Q38 -8 40 6Q28 -2 22 12Q10 6 0 24"
                 "Q-10 6 -22 12Q-28 -2 -40 6Q-38 -8 -48 -18"
                 "Q-24 -30 -10 -6L-7 -20z"))
TENTACLE = motif(fill("M-13 48C-22 10 8 2 0 -22C-3 -32 -16 -30 -15 -20C-32 -44 14 -62 20 -24C24 4 4 16 13 48z"),
                 cut(oval(10, -16, 3)), cut(oval(5, 2, 3.5)), cut(oval(-1, 20, 4)))
SERPENT = motif(line(arc(35, 40, 345), 13), line("M24 -26Q19 -32 12 -34", 7),
                groove(rays(31, 39, range(75, 320, 30)), 3),
                cut("M-26 -36Q-10 -58 20 -46L24 -20Q-8 -10 -26 -36z"),
                fill("M-24 -34Q-10 -54 16 -44L2 -35L18 -25Q-8 -14 -24 -34z"),
                line("M10 -34L24 -27", 5), cut(oval(-7, -39, 3.5)))
BONE = motif(line("M-26 0H26", 14), *(fill(oval(x, y, 11)) for x in (-32, 32) for y in (-9, 9)))

# Arms
BULLET = motif(fill("M0 -48Q17 -28 17 -4V38H-17V-4Q-17 -28 0 -48z"), fill(box(-19, 38, 19, 46)),
               shade(box(5, -3, 12, 34)),
               groove("M-17 -7H17M-17 36H17"))
ROCKET = motif(shade("M-13 4L-30 26V38L-11 28H11L30 38V26L13 4z"), fill("M0 -49Q19 -28 14 28H-14Q-19 -28 0 -49z"),
               groove("M-13 -22H13M-14 8V28M14 8V28", 3), cut(oval(0, -7, 5.5)), fill("M-8 33H8L0 50z"))
BOMB = motif(shade("M-21 -48L0 -38L21 -48V-28L8 -16H-8L-21 -28z"),
             fill("M-8 -22H8Q25 -6 25 16Q23 42 0 48Q-23 42 -25 16Q-25 -6 -8 -22z"),
             groove("M-24 6H24M0 -40V-24"), shade("M17 12Q17 32 4 40Q10 28 10 12z"))
ROUND_BOMB = motif(line("M16 -26Q24 -44 36 -34", 4), fill("M2 -26L14 -33L27 -14L15 -7z"), fill(oval(-8, 12, 34)),
                   shade("M20 2A29 29 0 0 1 -20 38Q18 36 20 2z"))
MINE = motif(fill(box(-10, -14, 10, -4)), fill("M-44 22Q-40 -4 0 -4T44 22z"), shade(box(-48, 22, 48, 34)),
             groove("M-46 22H46M-12 -4H12", 3), *(cut(oval(x, 11, 3.5)) for x in (-22, 0, 22)))
PISTOL = motif(fill("M-40 -28H46V-6H8L4 12H-12L-18 36H-44L-32 -4L-40 -10z"), fill(box(36, -34, 42, -28)),
               cut("M-8 -4H2L0 6H-10z"), groove("M-30 -24V-14M-22 -24V-14M-8 -17H46", 3))
MACHINE_GUN = motif(fill("M-48 -10L-28 -6V-13H22V-8H49V0H22V5H8L13 26L0 29L-5 5H-12L-17 22H-27L-23 5L-48 14z"),
                    line("M-14 -13V-20H6V-13M40 -8V-16", 4), groove("M-18 -4H14", 3))
KNIFE = motif(fill("M-8 14V-26L8 -50Q16 -20 11 14z"), shade("M-5 12V-24L1 -34V12z"), fill(box(-20, 14, 22, 21)),
              shade(box(-6, 21, 9, 48)), groove("M-6 22H9M-6 31H9M-6 40H9", 2.5))
DART = motif(fill(box(-36, -9, 26, 9)), shade("M26 -5H34Q36 -18 46 -20V20Q36 18 34 5H26z"),
             shade("M-48 -19L-26 -9V9L-48 19z"))
MAGAZINE = motif(fill("M-18 -30H14Q14 10 28 34L-2 46Q-18 14 -18 -30z"), shade("M-14 -44H4L14 -39L4 -34H-14z"),
                 groove("M-7 -18Q-6 10 3 32M4 -18Q5 8 14 27", 3))
VEST = motif(fill("M-30 -44H-15Q0 -22 15 -44H30Q28 -14 42 -8V44H-42V-8Q-28 -14 -30 -44z"), shade(box(-42, 33, 42, 44)),
             groove("M-42 33H42", 3))
TOWER = motif(shade("M-32 46L-20 12H20L32 46z"), line("M8 -20L44 -32M10 -8L46 -20", 8),
              fill("M-30 8V-12Q-28 -32 -6 -32Q20 -32 22 -6V8z"), groove("M-30 10H24M-26 33H26"), cut(oval(-6, -11, 7)))
HQ = motif(line("M0 -20V-47", 4), fill("M0 -48L24 -40L0 -31z"), fill("M-44 44V-4H-32V6H-22V-20H22V6H32V-4H44V44z"),
           cut("M-10 44V26A10 10 0 0 1 10 26V44z"), cut(box(-13, -9, 13, -1)))
DRONE = motif(line("M-47 -30H-15M15 -30H47", 5), line("M-31 -28V-14H31V-28", 5, SHADE), shade(box(-36, 2, -20, 22)),
              shade(box(20, 2, 36, 22)), fill(oval(0, 0, 23)), cut(oval(0, 0, 12)), fill(oval(3, -3, 4)))
CHOPPER = motif(line("M-32 -30H46M8 -30V-16", 5), line("M-8 30H38M2 18V30M26 18V30", 4, SHADE),
                fill("M-48 -22H-40L-34 -8L-8 -10Q0 -19 14 -18Q44 -14 44 8Q42 19 24 19H2Q-8 16 -14 4L-44 0z"),
                cut("M18 -11Q34 -8 37 4H18z"))
SATELLITE = motif(shade(box(-48, -14, -20, 10)), shade(box(20, -14, 48, 10)),
                  groove("M-34 -14V10M34 -14V10M-48 -2H48", 2.5),
                  line("M-20 -2H20", 5), fill("M-12 -24H12V12L6 18L16 28H-16L-6 18L-12 12z"))
JETPACK = motif(shade(box(-12, -28, 12, 2)),
                *(fill(f"M{x - 14} 8V-28A14 17 0 0 1 {x + 14} -28V8L{x + 9} 14H{x - 9}z") for x in (-21, 21)),
                groove("M-35 -22H-7M7 -22H35M-35 2H-7M7 2H35", 3),
                *(fill(f"M{x - 9} 21H{x + 9}Q{x + 10} 36 {x} 49Q{x - 10} 36 {x - 9} 21z") for x in (-21, 21)))

# Tools
WRENCH = motif(fill("M-9 -47V-29L0 -23L9 -29V-47A25 25 0 0 1 9 -2V38A9 9 0 0 1 -9 38V-2A25 25 0 0 1 -9 -47z"),
               groove("M0 6V34", 4))
FLASK = motif(fill("M-15 -44H15V-36H10V-12L36 32Q40 45 26 45H-26Q-40 45 -36 32L-10 -12V-36H-15z"),
              shade("M-16 10Q-6 4 2 10T17 10L30 34Q31 39 25 39H-25Q-31 39 -30 34z"), cut(oval(-7, 27, 4)),
              cut(oval(9, 21, 3)))
BINOCULARS = motif(shade(box(-12, -18, 12, 8)),
                   *(fill(f"M{s * 12} -36H{s * 32}L{s * 46} 14H{s * 6}z") for s in (-1, 1)),
                   *(mark for x in (-26, 26)
                     for mark in (cut(oval(x, 18, 23)), fill(oval(x, 18, 20)), cut(oval(x, 18, 13)),
                                                          fill(oval(x + 4, 14, 4)))))
TOP_HAT = motif(fill("M-24 18L-30 -34Q0 -44 30 -34L24 18z"), fill("M-46 12Q0 28 46 12Q44 34 0 35T-46 12z"),
                cut("M-26 0Q0 8 26 0L24 14Q0 22 -24 14z"))
MORTARBOARD = motif(shade("M-28 0V22Q0 40 28 22V0z"), cut("M-40 -4L0 17L40 -4z"), fill("M-48 -12L0 -34L48 -12L0 11z"),
                    groove("M0 -12L36 -6", 3), line("M38 -6V16", 3), fill("M38 12L44 32H32z"))
MEDKIT = motif(line("M-15 -24V-38H15V-24", 7, SHADE), fill("M-45 -18L-39 -24H39L45 -18V34L39 40H-39L-45 34z"),
               cut("M-7 -13H7V1H21V15H7V29H-7V15H-21V1H-7z"))
PLUG = motif(line("M-13 -44V-20M13 -44V-20", 9, SHADE),
             fill("M-31 -22H31V-12H27V2Q26 22 8 26V34H-8V26Q-26 22 -27 2V-12H-31z"),
             line("M0 32Q0 47 22 44", 6), cut("M0 -14H10L4 -2H12L-6 20L-2 4H-10z"))
BRICKS = motif(shade(box(-46, -20, 46, 22)), groove("M-46 1H46M-16 -20V1M16 -20V1M-30 1V22M0 1V22M30 1V22", 3.5))
BANNER = motif(line("M-24 -46V46", 6, SHADE), fill("M-20 -42Q-4 -50 10 -40T44 -40L34 -22L44 -4Q24 6 10 -4T-20 -6z"))
SLASH = motif(line("M-36 36L36 -36", 8))
CRACK = motif(line("M6 -46L-6 -24L8 -8L-6 10L4 24L-2 44", 6, INK))
PULSE = motif(groove("M-40 -2H-18L-9 -20L3 18L12 -6L17 -2H40", 6))


def inked(shape):
    """A motif as a dark emblem, for printing on a light one."""
    return motif(*(line(mark.path, mark.width, INK) for mark in shape.marks if mark.tone != INK))
