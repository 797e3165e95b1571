-- uid: template-product-launch
-- title: Product launch
-- comment: From a clear product definition to the launch event and the first customer feedback, with a board for work in progress.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('launch', 'Product launch', '', 1, 'Set the launch date as the end date of this project, then give each phase its own dates.'),
  ('launch/event', 'Launch event', 'launch', 1, 'The day itself: venue, guests, demo and press.');
insert into aikanbanstreams (uid, super_uid, ASSOC_TYPE, ASSOC_TARGET, colorder, name, color, comment, flagged) values
  ('launch/lane/doing', '', 'P', 'launch', 1, 'In progress', '#3d8fd1', 'What the team works on this week.', 0),
  ('launch/lane/waiting', '', 'P', 'launch', 2, 'Waiting for others', '#e0a030', 'Handed over: agencies, suppliers, approvals.', 0),
  ('launch/lane/done', '', 'P', 'launch', 3, 'Done', '#4caf50', '', 0);
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, kanban_uid, comment) values
  ('launch/define', 'Define the product', 'launch', '', 0, 1, null, '', 'Who is it for, what problem does it solve, and why now?'),
  ('launch/define/persona', 'Describe the target customers', 'launch', 'launch/define', 0, 0, 120, '', ''),
  ('launch/define/position', 'Write the positioning statement', 'launch', 'launch/define', 0, 0, 90, '', 'For (customer) who (need), our product is (category) that (benefit). Unlike (alternative), it (difference).'),
  ('launch/define/price', 'Decide on the price', 'launch', 'launch/define', 2, 1, 60, '', 'Compare the alternatives your customers use today.'),
  ('launch/define/date', 'Fix the launch date', 'launch', 'launch/define', 2, 1, 30, '', ''),
  ('launch/ready', 'Get the product ready', 'launch', '', 0, 0, null, '', ''),
  ('launch/ready/beta', 'Run a beta with five customers', 'launch', 'launch/ready', 0, 0, 480, '', 'Write down every question they ask: it becomes the FAQ.'),
  ('launch/ready/fixes', 'Fix what the beta found', 'launch', 'launch/ready', 0, 0, 960, '', ''),
  ('launch/ready/docs', 'Write the getting-started guide', 'launch', 'launch/ready', 0, 0, 240, '', ''),
  ('launch/ready/support', 'Brief customer support', 'launch', 'launch/ready', 0, 0, 60, '', 'Known issues, FAQ, whom to call.'),
  ('launch/market', 'Prepare the market', 'launch', '', 0, 0, null, '', ''),
  ('launch/market/page', 'Build the product page', 'launch', 'launch/market', 0, 0, 480, '', ''),
  ('launch/market/press', 'Write the press release', 'launch', 'launch/market', 0, 0, 180, '', ''),
  ('launch/market/mailing', 'Draft the announcement e-mail', 'launch', 'launch/market', 0, 0, 90, '', ''),
  ('launch/market/sales', 'Train the sales team', 'launch', 'launch/market', 0, 0, 120, '', ''),
  ('launch/golive', 'Go / no-go meeting', 'launch', '', 2, 1, 60, '', 'One week before launch: are product, support and marketing ready?'),
  ('launch/review', 'Launch review after four weeks', 'launch', '', 1, 0, 90, '', 'Sales against target, support tickets, what to do differently next time.');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('event/venue', 'Book the venue', 'launch/event', '', 0, 1, 60, ''),
  ('event/guests', 'Send the invitations', 'launch/event', '', 0, 0, 90, 'Customers, press, partners. Ask for replies two weeks ahead.'),
  ('event/demo', 'Rehearse the demo', 'launch/event', '', 0, 1, 120, 'Have a recorded fallback in case the network fails.'),
  ('event/kit', 'Prepare the press kit', 'launch/event', '', 0, 0, 120, 'Press release, screenshots, logos, contact.'),
  ('event/thanks', 'Send thank-you notes', 'launch/event', '', 0, 0, 45, '');
