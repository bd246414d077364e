{ exact: random(n) of a negative n draws from n + 1 to -1 in Free Pascal (never 0), and
  random(-1) and random(0) give 0. Only the ranges are written, not the values. }
program random_negative;
var i, n, x, below, above: integer;
begin
  randomize;
  n := -5;
  below := 0; above := 0;
  for i := 1 to 2000 do
  begin
    x := random(n);
    if x < n + 1 then below := below + 1;
    if x > -1 then above := above + 1
  end;
  writeln('random(-5) below -4: ', below, ', above -1: ', above);
  writeln(random(-1), ' ', random(0));
end.
