-- uid: template-product-launch
-- title: Produkteinführung
-- comment: Von der klaren Produktbeschreibung über die Einführungsveranstaltung bis zu den ersten Rückmeldungen der Kunden, mit einem Board für laufende Arbeit.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('launch', 'Produkteinführung', '', 1, 'Tragen Sie den Einführungstermin als Enddatum des Projekts ein und geben Sie dann jeder Phase ihre Termine.'),
  ('launch/event', 'Einführungsveranstaltung', 'launch', 1, 'Der Tag selbst: Ort, Gäste, Vorführung und Presse.');
insert into aikanbanstreams (uid, super_uid, ASSOC_TYPE, ASSOC_TARGET, colorder, name, color, comment, flagged) values
  ('launch/lane/doing', '', 'P', 'launch', 1, 'In Arbeit', '#3d8fd1', 'Woran das Team diese Woche arbeitet.', 0),
  ('launch/lane/waiting', '', 'P', 'launch', 2, 'Warten auf andere', '#e0a030', 'Abgegeben: Agenturen, Lieferanten, Freigaben.', 0),
  ('launch/lane/done', '', 'P', 'launch', 3, 'Erledigt', '#4caf50', '', 0);
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, kanban_uid, comment) values
  ('launch/define', 'Produkt festlegen', 'launch', '', 0, 1, null, '', 'Für wen ist es, welches Problem löst es, und warum jetzt?'),
  ('launch/define/persona', 'Zielkunden beschreiben', 'launch', 'launch/define', 0, 0, 120, '', ''),
  ('launch/define/position', 'Positionierung formulieren', 'launch', 'launch/define', 0, 0, 90, '', 'Für (Kunde), der (Bedarf) hat, ist unser Produkt ein (Kategorie), das (Nutzen). Anders als (Alternative) bietet es (Unterschied).'),
  ('launch/define/price', 'Preis festlegen', 'launch', 'launch/define', 2, 1, 60, '', 'Vergleichen Sie mit dem, was Ihre Kunden heute verwenden.'),
  ('launch/define/date', 'Einführungstermin festlegen', 'launch', 'launch/define', 2, 1, 30, '', ''),
  ('launch/ready', 'Produkt fertigstellen', 'launch', '', 0, 0, null, '', ''),
  ('launch/ready/beta', 'Beta-Test mit fünf Kunden durchführen', 'launch', 'launch/ready', 0, 0, 480, '', 'Notieren Sie jede Frage, die gestellt wird: daraus werden die häufigen Fragen.'),
  ('launch/ready/fixes', 'Im Beta-Test gefundene Fehler beheben', 'launch', 'launch/ready', 0, 0, 960, '', ''),
  ('launch/ready/docs', 'Einstiegsanleitung schreiben', 'launch', 'launch/ready', 0, 0, 240, '', ''),
  ('launch/ready/support', 'Kundendienst einweisen', 'launch', 'launch/ready', 0, 0, 60, '', 'Bekannte Probleme, häufige Fragen, Ansprechpartner.'),
  ('launch/market', 'Markt vorbereiten', 'launch', '', 0, 0, null, '', ''),
  ('launch/market/page', 'Produktseite erstellen', 'launch', 'launch/market', 0, 0, 480, '', ''),
  ('launch/market/press', 'Pressemitteilung schreiben', 'launch', 'launch/market', 0, 0, 180, '', ''),
  ('launch/market/mailing', 'Ankündigungs-E-Mail entwerfen', 'launch', 'launch/market', 0, 0, 90, '', ''),
  ('launch/market/sales', 'Vertrieb schulen', 'launch', 'launch/market', 0, 0, 120, '', ''),
  ('launch/golive', 'Go/No-Go-Besprechung', 'launch', '', 2, 1, 60, '', 'Eine Woche vor der Einführung: Sind Produkt, Kundendienst und Marketing bereit?'),
  ('launch/review', 'Rückblick vier Wochen nach der Einführung', 'launch', '', 1, 0, 90, '', 'Umsatz gegenüber Ziel, Supportanfragen, was wir beim nächsten Mal anders machen.');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('event/venue', 'Veranstaltungsort buchen', 'launch/event', '', 0, 1, 60, ''),
  ('event/guests', 'Einladungen verschicken', 'launch/event', '', 0, 0, 90, 'Kunden, Presse, Partner. Um Antwort zwei Wochen vorher bitten.'),
  ('event/demo', 'Vorführung proben', 'launch/event', '', 0, 1, 120, 'Halten Sie eine Aufzeichnung bereit, falls das Netz ausfällt.'),
  ('event/kit', 'Pressemappe vorbereiten', 'launch/event', '', 0, 0, 120, 'Pressemitteilung, Bildschirmfotos, Logos, Kontakt.'),
  ('event/thanks', 'Dankesschreiben verschicken', 'launch/event', '', 0, 0, 45, '');
