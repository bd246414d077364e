{ The sum and the average of N numbers typed by the user.
  The average is a whole number here: div drops the remainder. }
program sum_average;
var
  n, i, x, sum: integer;
begin
  write('How many numbers? ');
  readln(n);
  sum := 0;
  for i := 1 to n do
  begin
    write('Number ', i, ': ');
    readln(x);
    sum := sum + x;
  end;
  writeln('Sum: ', sum);
  if n > 0 then
    writeln('Average: ', sum div n, ' remainder ', sum mod n)
  else
    writeln('No numbers, no average');
end.
