-- uid: template-weekly-review
-- title: Wochenrückblick
-- comment: Eine Stunde pro Woche, um den Kopf frei zu bekommen, auf den neuesten Stand zu kommen und vorauszuplanen. Einmal importieren und die Liste wiederverwenden, oder jede Woche neu importieren.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('review', 'Wochenrückblick', '', 1, 'Reservieren Sie jede Woche zur gleichen Zeit eine Stunde, zum Beispiel am Freitagnachmittag.');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('review/clear', 'Kopf frei bekommen', 'review', '', 0, 0, null, ''),
  ('review/clear/papers', 'Lose Zettel und Notizen einsammeln', 'review', 'review/clear', 0, 0, 10, 'Belege, Visitenkarten, Klebezettel: alles in den Eingang.'),
  ('review/clear/inbox', 'Eingang vollständig abarbeiten', 'review', 'review/clear', 0, 1, 20, 'Für jeden Eintrag den nächsten Schritt festlegen: erledigen, abgeben oder als Aufgabe ablegen.'),
  ('review/clear/mind', 'Aufschreiben, was Ihnen durch den Kopf geht', 'review', 'review/clear', 0, 0, 10, ''),
  ('review/current', 'Auf den neuesten Stand kommen', 'review', '', 0, 0, null, ''),
  ('review/current/past', 'Kalender der letzten Woche durchsehen', 'review', 'review/current', 0, 0, 5, 'Ist noch etwas nachzuverfolgen?'),
  ('review/current/ahead', 'Kalender der nächsten zwei Wochen durchsehen', 'review', 'review/current', 0, 0, 5, 'Was muss vorbereitet werden?'),
  ('review/current/waiting', 'Bei ausstehenden Zusagen nachhaken', 'review', 'review/current', 0, 0, 10, ''),
  ('review/current/projects', 'Jedem Projekt einen nächsten Schritt geben', 'review', 'review/current', 0, 1, 15, 'Ein Projekt ohne nächsten Schritt steckt fest.'),
  ('review/current/overdue', 'Überfällige Aufgaben neu planen oder streichen', 'review', 'review/current', 2, 0, 10, ''),
  ('review/ahead', 'Vorausdenken', 'review', '', 0, 0, null, ''),
  ('review/ahead/someday', 'Liste „Irgendwann / vielleicht“ durchlesen', 'review', 'review/ahead', 0, 0, 5, 'Was reif ist, beginnen; was nicht mehr zählt, löschen.'),
  ('review/ahead/top3', 'Die drei wichtigsten Ergebnisse der nächsten Woche wählen', 'review', 'review/ahead', 2, 1, 10, ''),
  ('review/ahead/block', 'Zeit dafür im Kalender reservieren', 'review', 'review/ahead', 0, 0, 5, '');
