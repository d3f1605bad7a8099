#pragma once

class TZAM_Datenbank;

// The processing of the team-sport warehouse 3 (one branch, 40):
//   places: the preparation place TS-BVORB-01, the processing start TS-BSTART-01, the steps
//           TS-STICK-01 and TS-DRUCK-01, the completion places (TS-BA-ABSCHLUSS, for neighbouring
//           and for other branches, TS-BA-VERSAND) and the customer staging place TS-KVBS-01;
//   combinations: "Beflockung Vereinslogo" through TS-STICK-01, "Beflockung Name und Nummer"
//           through TS-STICK-01 and TS-DRUCK-01;
//   on TS-BVORB-01: order 7101 of two articles (home shirt M, away shirt L) and order 7102 (home
//           shirt M) for the club logo;
//   empty containers TS-BEH-01 to TS-BEH-03 on the preparation place;
//   finished on TS-BA-ABSCHLUSS: TS-BEH-10 with one of the two pieces of order 7104, TS-BEH-11
//           with the whole order 7105 (branch 40), TS-BEH-12 with the whole order 7108 for the
//           neighbouring branch 25, TS-BEH-13 with the whole order 7107 for branch 17 (another
//           warehouse's);
//   full on TS-STICK-01: TS-BEH-14 with order 7106 (name and number: next TS-DRUCK-01).
class TZAM_DemoBearbeitung
{
public:
    static void Anlegen(TZAM_Datenbank& ADb);
};
