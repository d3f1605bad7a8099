#pragma once

#include "IZAM_ListDruckEditServer.h"

#include <QHash>
#include <QSet>
#include <memory>

class TZAM_Datenbank;

// The list-print service on SQL: the prepared list lives in the service (one per data module);
// product locks are rows of the common lock table; the print books through the movement service
// (correction 70) and stores the slip in the incoming-document store, numbered by the number
// range (table kind 70, the from-branch) in the caller's bracket.
class TZAM_ListDruckEditServerSql : public IZAM_ListDruckEditServer
{
public:
    explicit TZAM_ListDruckEditServerSql(TZAM_Datenbank& ADb);
    ~TZAM_ListDruckEditServerSql() override;

    bool Produkt_Sperren(const TInt32Trio& AProdukt, bool& AKonsistenzTest) override;
    void Produkt_Entsperren(const TInt32Trio& AProdukt) override;
    bool Produkte_Sperren(const QList<TInt32Trio>& AProdukte, QList<bool>& AKonsistenzTest,
                          int& AGescheitert) override;
    void Produkte_Entsperren(const QList<TInt32Trio>& AProdukte) override;
    bool KannProLagerortVorbereiten() override { return true; }
    bool WBS_Vorbereiten(const TIntTrio& ALagerort, int AZielFiliale, int ABuchungsFiliale, bool& AEtwasZuTun) override;
    bool WBS_VorbereitenNachLagerort(const TIntTrio& ALagerort, int AFiliale, int ALager, TInt32Trio& AFremdProdukt,
                                     TInt32Trio& AGesperrtProdukt) override;
    TVRList& ListDruckListe() override { return *FListe; }
    bool WBS_Drucken(int AArt, int AOptionen, TIntPair& AListenNr, qint16& AVonFiliale, qint16& AAnFiliale,
                     QString& ABoutName, QString& ABoulName, TZAM_InfoMeldungListe& AMeldungen) override;
    // Collective mode: the framework parameter CParameterSammelmodus.
    bool Sammelmodus() override;
    void Sammelliste_Zuruecksetzen() override;
    bool Sammelliste_Hinzufuegen(const TIntTrio& ALagerort, int AZielFiliale, int ABuchungsFiliale,
                                 TInt32Trio& AFremdProdukt, TInt32Trio& AGesperrtProdukt) override;
    // The chains (..._Kette.cpp).
    bool ANAF_Drucken(const TZAM_LVPB_Satz_Info_List& ASaetze, int AFiliale, const TIntTrio& AKubeVBS,
                      QString& ABoutName, TZAM_InfoMeldungListe& AMeldungen) override;
    bool Kette_Drucken(const QList<int>& ABewTypen, const TZAM_LVPB_Satz_Info_List& ASaetze, QString& ABoutName,
                       TZAM_InfoMeldungListe& AMeldungen, const TIntTrio& AKubeVBS, int AZielFiliale,
                       int AFiliale) override;

    static inline const QString CParameterSammelmodus = QStringLiteral("WBSSAMMEL");

private:
    // Appends the place's rows to AListe; false for an unknown place or without branches. A
    // container on transport or with its slip printed carries nothing (it travels on its slip).
    bool Zeilen_Lesen(const TIntTrio& ALagerort, int AZielFiliale, int ABuchungsFiliale, TVRList& AListe);
    // Locks every product of the list, reporting the first held elsewhere; on a product another
    // program holds nothing stays locked (AGesperrtProdukt, false). AGesperrt: the locks taken.
    bool Produkte_Sperren(const TVRList& AListe, TInt32Trio& AFremdProdukt, TInt32Trio& AGesperrtProdukt,
                          QList<TInt32Trio>& AGesperrt);
    bool Kette(const QString& AName, const QList<int>& ABewTypen, const TZAM_LVPB_Satz_Info_List& ASaetze,
               const TIntTrio& AKubeVBS, int AZielFiliale, int AFiliale, TZAM_InfoMeldungListe& AMeldungen);
    // Books one slip: the rows of the list with the same place and branches.
    bool Slip_Buchen(const QList<int>& AZeilen, TIntPair& AListenNr, TZAM_InfoMeldungListe& AMeldungen);
    int VonFiliale(int ALager, int ABuchungsFiliale);

    TZAM_Datenbank& FDb;
    std::unique_ptr<TVRList> FListe;
    QHash<TInt32Trio, int> FGesperrt; // this service's product locks and how often each is held
    QList<TInt32Trio> FSammelSperren; // the locks the collective list's additions took
};
