-- uid: template-weekly-review
-- title: Weekly review
-- comment: An hour each week to get clear, get current and plan ahead. Import it once and reuse the checklist, or import it each week.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('review', 'Weekly review', '', 1, 'Block an hour at the same time every week, for example Friday afternoon.');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('review/clear', 'Get clear', 'review', '', 0, 0, null, ''),
  ('review/clear/papers', 'Collect loose papers and notes', 'review', 'review/clear', 0, 0, 10, 'Receipts, business cards, sticky notes: into the inbox.'),
  ('review/clear/inbox', 'Process the inbox to zero', 'review', 'review/clear', 0, 1, 20, 'Decide the next action for each item: do it, delegate it, or file it as a task.'),
  ('review/clear/mind', 'Write down what is on your mind', 'review', 'review/clear', 0, 0, 10, ''),
  ('review/current', 'Get current', 'review', '', 0, 0, null, ''),
  ('review/current/past', 'Look back over last week''s calendar', 'review', 'review/current', 0, 0, 5, 'Anything left over to follow up?'),
  ('review/current/ahead', 'Look at the next two weeks'' calendar', 'review', 'review/current', 0, 0, 5, 'What needs preparing?'),
  ('review/current/waiting', 'Chase what you are waiting for', 'review', 'review/current', 0, 0, 10, ''),
  ('review/current/projects', 'Give every project a next action', 'review', 'review/current', 0, 1, 15, 'A project without a next action is stuck.'),
  ('review/current/overdue', 'Reschedule or drop overdue tasks', 'review', 'review/current', 2, 0, 10, ''),
  ('review/ahead', 'Get creative', 'review', '', 0, 0, null, ''),
  ('review/ahead/someday', 'Read through someday / maybe', 'review', 'review/ahead', 0, 0, 5, 'Promote what is ready to start, delete what no longer matters.'),
  ('review/ahead/top3', 'Choose the three most important results for next week', 'review', 'review/ahead', 2, 1, 10, ''),
  ('review/ahead/block', 'Block time for them in the calendar', 'review', 'review/ahead', 0, 0, 5, '');
