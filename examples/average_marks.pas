{ The average of marks typed by the user, with decimals: / divides
  into a real number even when both sides are whole, and :0:2 writes
  it with two digits after the point (a half rounds up, as on paper). }
program average_marks;
var
  n, i, mark, sum: integer;
  average: real;
begin
  write('How many marks? ');
  readln(n);
  sum := 0;
  for i := 1 to n do
  begin
    write('Mark ', i, ': ');
    readln(mark);
    sum := sum + mark;
  end;
  if n > 0 then
  begin
    average := sum / n;             { 14 / 4 is 3.5, not 3 }
    writeln('Average: ', average:0:2);
    if average >= 4.5 then
      writeln('Excellent')
    else if average >= 3.5 then
      writeln('Good')
    else
      writeln('Keep working');
  end
  else
    writeln('No marks, no average');
end.
