-- uid: template-weekly-review
-- title: Revue hebdomadaire
-- comment: Une heure par semaine pour faire le vide, se mettre à jour et préparer la suite. Importez-la une fois et réutilisez la liste, ou importez-la chaque semaine.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('review', 'Revue hebdomadaire', '', 1, 'Réservez une heure chaque semaine au même moment, par exemple le vendredi après-midi.');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('review/clear', 'Faire le vide', 'review', '', 0, 0, null, ''),
  ('review/clear/papers', 'Rassembler papiers et notes en vrac', 'review', 'review/clear', 0, 0, 10, 'Reçus, cartes de visite, post-it : tout dans la boîte de réception.'),
  ('review/clear/inbox', 'Vider la boîte de réception', 'review', 'review/clear', 0, 1, 20, 'Pour chaque élément, décidez de l''action suivante : la faire, la déléguer ou en faire une tâche.'),
  ('review/clear/mind', 'Noter tout ce qui vous trotte dans la tête', 'review', 'review/clear', 0, 0, 10, ''),
  ('review/current', 'Se mettre à jour', 'review', '', 0, 0, null, ''),
  ('review/current/past', 'Relire l''agenda de la semaine passée', 'review', 'review/current', 0, 0, 5, 'Reste-t-il quelque chose à suivre ?'),
  ('review/current/ahead', 'Regarder l''agenda des deux semaines à venir', 'review', 'review/current', 0, 0, 5, 'Que faut-il préparer ?'),
  ('review/current/waiting', 'Relancer ce que vous attendez', 'review', 'review/current', 0, 0, 10, ''),
  ('review/current/projects', 'Donner une action suivante à chaque projet', 'review', 'review/current', 0, 1, 15, 'Un projet sans action suivante est bloqué.'),
  ('review/current/overdue', 'Replanifier ou abandonner les tâches en retard', 'review', 'review/current', 2, 0, 10, ''),
  ('review/ahead', 'Voir plus loin', 'review', '', 0, 0, null, ''),
  ('review/ahead/someday', 'Parcourir la liste « un jour / peut-être »', 'review', 'review/ahead', 0, 0, 5, 'Lancez ce qui est mûr, supprimez ce qui ne compte plus.'),
  ('review/ahead/top3', 'Choisir les trois résultats les plus importants de la semaine prochaine', 'review', 'review/ahead', 2, 1, 10, ''),
  ('review/ahead/block', 'Leur réserver du temps dans l''agenda', 'review', 'review/ahead', 0, 0, 5, '');
